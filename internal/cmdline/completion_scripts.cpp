// Shell completion scripts. Each one hands the words typed so far to the
// program's hidden "__complete" command, which answers with one candidate per
// line ("value" or "value<TAB>description") and a last line ":<bits>":
// 1 error, 2 no space after the word, 4 no file names, 8 the candidates are
// file extensions to filter by, 16 directories only.

#include <string>
#include <string_view>

#include "internal/cmdline/detail.h"

namespace tessocli::cmdline {

namespace {

// Replaces every "@PROGRAM@" in the template with the program name, searching only the template,
// so a name that itself contains the placeholder is not replaced again. For the template
// "a@PROGRAM@b" and the name "x": the first find gives 1, "a" and "x" are appended, start moves to
// 10, the next find gives npos, "b" is appended and the result is "axb".
std::string Render(std::string_view script, std::string_view program) {
  static constexpr std::string_view kPlaceholder = "@PROGRAM@";
  std::string out;
  out.reserve(script.size());
  size_t start = 0;
  while (true) {
    size_t at = script.find(kPlaceholder, start);
    // When no placeholder is left, at is npos, so at - start is at least the remaining length and
    // substr clamps it; this one call appends the tail before the loop ends.
    out.append(script.substr(start, at - start));
    if (at == std::string_view::npos) break;
    out.append(program);
    start = at + kPlaceholder.size();
  }
  return out;
}

// The bash function keeps the line only up to the cursor; if that does not end in whitespace, its
// last word is the one being typed and is sent apart, otherwise an empty word is sent. A last line
// that is not a number counts as an error. For bit 8 it lists names with compgen and keeps
// directories plus names ending in one of the sent extensions. Other candidates lose the text from
// their tab on, and file names are offered only when no candidate came back and bit 4 is clear.
constexpr std::string_view kBash = R"SCRIPT(# bash completion for @PROGRAM@
# Load it with: source <(@PROGRAM@ completion bash)

__@PROGRAM@_complete() {
    local line=${COMP_LINE:0:COMP_POINT} typed=""
    local -a words lines
    read -r -a words <<<"$line"
    if [[ -n $line && $line != *[[:space:]] ]]; then
        typed=${words[-1]}
        unset 'words[-1]'
    fi
    (( ${#words[@]} )) || return 0
    mapfile -t lines < <("${words[0]}" __complete "${words[@]:1}" "$typed" 2>/dev/null)
    (( ${#lines[@]} )) || return 0
    local directive=${lines[-1]#:}
    unset 'lines[-1]'
    [[ $directive =~ ^[0-9]+$ ]] || directive=1
    (( directive & 1 )) && return 0

    # The word as bash split it (it breaks words at '=' and ':').
    local word=${COMP_WORDS[COMP_CWORD]}
    [[ $word == "=" || $word == ":" ]] && word=""
    local entry ext f
    COMPREPLY=()
    if (( directive & 8 )); then
        compopt -o filenames 2>/dev/null
        while IFS= read -r f; do
            if [[ -d $f ]]; then COMPREPLY+=("$f"); continue; fi
            for ext in "${lines[@]}"; do
                if [[ $f == *."$ext" ]]; then COMPREPLY+=("$f"); break; fi
            done
        done < <(compgen -f -- "$word")
        return 0
    fi
    if (( directive & 16 )); then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$word")
        return 0
    fi
    for entry in "${lines[@]}"; do
        entry=${entry%%$'\t'*}
        [[ -n $entry ]] && COMPREPLY+=("$entry")
    done
    if (( directive & 2 )); then compopt -o nospace 2>/dev/null; fi
    if (( ${#COMPREPLY[@]} == 0 && !(directive & 4) )); then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$word")
    fi
    return 0
}

complete -F __@PROGRAM@_complete @PROGRAM@
)SCRIPT";

// The zsh function sends the words between the program and the cursor word, splits the answer at
// line ends and uses <-> to test for a number. Colons in names are escaped because _describe reads
// an unescaped colon as the start of a description, and -S '' drops the space after a value when
// bit 2 is set. The closing block calls the function directly when zsh autoloads it and registers
// it with compdef when the text is sourced.
constexpr std::string_view kZsh = R"SCRIPT(#compdef @PROGRAM@
# zsh completion for @PROGRAM@
# Load it with: source <(@PROGRAM@ completion zsh)

_@PROGRAM@() {
    local typed=${words[CURRENT]} directive entry name description
    local -a lines candidates globs
    lines=("${(@f)$(${words[1]} __complete "${(@)words[2,CURRENT-1]}" "$typed" 2>/dev/null)}")
    (( ${#lines} )) || return 1
    directive=${lines[-1]#:}
    lines=("${(@)lines[1,-2]}")
    [[ $directive == <-> ]] || directive=1
    (( directive & 1 )) && return 1
    if (( directive & 8 )); then
        for entry in $lines; do globs+=("*.$entry"); done
        _files -g "(${(j:|:)globs})"
        return
    fi
    if (( directive & 16 )); then
        _path_files -/
        return
    fi
    for entry in $lines; do
        name=${entry%%$'\t'*}
        description=""
        [[ $entry == *$'\t'* ]] && description=${entry#*$'\t'}
        candidates+=("${name//:/\\:}${description:+:$description}")
    done
    if (( ${#candidates} )); then
        if (( directive & 2 )); then
            _describe -t values '@PROGRAM@' candidates -S ''
        else
            _describe -t values '@PROGRAM@' candidates
        fi
        return
    fi
    (( directive & 4 )) || _files
}

if [[ ${zsh_eval_context[-1]} == loadautofunc ]]; then
    _@PROGRAM@ "$@"
else
    compdef _@PROGRAM@ @PROGRAM@
fi
)SCRIPT";

// The fish function reads the tokens before the cursor and the current token, and returns nothing
// on a non-numeric last line. Candidate lines are printed as they came, since fish reads a tab in
// a candidate as the start of its description. The -f registration turns off fish's own file
// names, so they come only from the fallback when bit 4 is clear, and the erase before it drops
// completions registered earlier for the same name.
constexpr std::string_view kFish = R"SCRIPT(# fish completion for @PROGRAM@
# Load it with: @PROGRAM@ completion fish | source

function __@PROGRAM@_complete
    set -l words (commandline -opc)
    set -l typed (commandline -ct)
    set -l lines ($words[1] __complete $words[2..-1] "$typed" 2>/dev/null)
    test (count $lines) -gt 0; or return
    set -l directive (string replace -r '^:' '' -- $lines[-1])
    set -e lines[-1]
    string match -qr '^[0-9]+$' -- $directive; or return
    if test (math "bitand($directive, 1)") -ne 0
        return
    end
    if test (math "bitand($directive, 8)") -ne 0
        for ext in $lines
            __fish_complete_suffix $typed .$ext
        end
        return
    end
    if test (math "bitand($directive, 16)") -ne 0
        __fish_complete_directories $typed
        return
    end
    if test (count $lines) -gt 0
        printf '%s\n' $lines
    else if test (math "bitand($directive, 4)") -eq 0
        __fish_complete_path $typed
    end
end

complete -c @PROGRAM@ -e
complete -c @PROGRAM@ -f -a '(__@PROGRAM@_complete)'
)SCRIPT";

// The PowerShell block keeps the command elements that start before the cursor and, when a word is
// being completed, drops the last of them so that word is sent only once as the typed word. Before
// 7.3 an empty typed word is sent as a pair of quotes. Bits 8 and 16 (24 together) return no
// candidates, and a candidate without a tab uses its name as its description.
constexpr std::string_view kPowerShell = R"SCRIPT(# powershell completion for @PROGRAM@
# Load it with: @PROGRAM@ completion powershell | Out-String | Invoke-Expression

Register-ArgumentCompleter -CommandName '@PROGRAM@' -Native -ScriptBlock {
    param($WordToComplete, $CommandAst, $CursorPosition)
    $elements = @($CommandAst.CommandElements |
        Where-Object { $_.Extent.StartOffset -lt $CursorPosition } |
        ForEach-Object { $_.ToString() })
    $program = $elements[0]
    $words = @()
    if ($elements.Count -gt 1) { $words = @($elements | Select-Object -Skip 1) }
    if ($WordToComplete -ne '' -and $words.Count -gt 0) { $words = @($words | Select-Object -SkipLast 1) }
    $typed = $WordToComplete
    if ($typed -eq '' -and $PSVersionTable.PSVersion -lt [version]'7.3') { $typed = '""' }
    $out = @(& $program __complete @words $typed 2>$null)
    if ($out.Count -eq 0) { return }
    $directive = 1
    [void][int]::TryParse(($out[-1] -replace '^:', ''), [ref]$directive)
    if ($directive -band 1) { return }
    # File names and directories are left to PowerShell's own completion.
    if ($directive -band 24) { return }
    $values = @()
    if ($out.Count -gt 1) { $values = @($out | Select-Object -SkipLast 1) }
    foreach ($entry in $values) {
        $name, $description = $entry -split "`t", 2
        if (-not $description) { $description = $name }
        [System.Management.Automation.CompletionResult]::new($name, $name, 'ParameterValue', $description)
    }
}
)SCRIPT";

}  // namespace

// Each function fills one template with the program name; for "app", BashCompletionScript returns
// a script that defines __app_complete and registers it for app.
std::string BashCompletionScript(std::string_view program) { return Render(kBash, program); }
std::string ZshCompletionScript(std::string_view program) { return Render(kZsh, program); }
std::string FishCompletionScript(std::string_view program) { return Render(kFish, program); }
std::string PowerShellCompletionScript(std::string_view program) {
  return Render(kPowerShell, program);
}

}  // namespace tessocli::cmdline
