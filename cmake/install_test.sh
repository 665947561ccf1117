#!/usr/bin/env bash
# install_test.sh <cmake> <build directory>: installs the build into a
# temporary prefix, checks the program and its completion scripts, then
# completes commands with the installed bash script as bash would.
set -euo pipefail
cmake=$1 build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "install_test: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/tessocli
[[ -x $program ]] || fail "$program is not an executable"
for entry in bash:bash-completion/completions/tessocli zsh:zsh/site-functions/_tessocli \
  fish:fish/vendor_completions.d/tessocli.fish; do
  shell=${entry%%:*} script=$prefix/share/${entry#*:}
  [[ -s $script ]] || fail "$script is missing or empty"
  cmp -s "$script" <("$program" completion "$shell") || fail "$script is not the program's $shell script"
done

# Each case: the line typed so far (the cursor at its end), then the candidates expected.
complete_line() {
  env -i HOME="$prefix" PATH="$prefix/bin:/usr/bin:/bin" bash --norc --noprofile -c '
    source "$1"
    spec=$(complete -p tessocli) || exit 1
    function=${spec#*-F }
    function=${function%% *}
    COMP_LINE=$2
    COMP_POINT=${#COMP_LINE}
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$function" tessocli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    echo "${COMPREPLY[*]}"
  ' completion "$prefix/share/bash-completion/completions/tessocli" "$1"
}
while IFS='|' read -r line want; do
  got=$(complete_line "$line")
  [[ $got == "$want" ]] || fail "completing '$line': got '$got', want '$want'"
done <<'CASES'
tessocli corvane clu|clusters
tessocli cirra clusters de|describe delete
tessocli cirra clusters list --out|--output
CASES
