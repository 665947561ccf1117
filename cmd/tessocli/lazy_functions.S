// The program's entry points into the libraries of lazy_functions.inc (x86-64),
// the table scripts/lazy-functions derives when the program is built.
// Each jumps through a slot; while the slot is empty it goes to a binder that
// opens the library, looks the function up, stores it in the slot and jumps
// there, so later calls cost a load and one indirect jump. The records hold
// no address the loader must relocate, so a start never touches them. One generic entry serves any signature,
// variadic ones included, because the binder restores every argument
// register before the jump. The entries are hidden: only the program binds to
// them, never a library it opens.

// The record of a library: its handle once opened, and where its soname is
// (counted from the record).
.macro lazy_library id, soname
  .pushsection .data, "aw", @progbits
  .p2align 3
tessocli_lazy_library_\id:
  .quad 0
  .long tessocli_lazy_soname_\id - .
  .popsection
  .pushsection .rodata.str1.1, "aMS", @progbits, 1
tessocli_lazy_soname_\id:
  .asciz "\soname"
  .popsection
.endm

// The record of a function (its slot, empty until bound, and where its
// library and its name are) and its entry.
.macro lazy_function id, name
  .pushsection .data, "aw", @progbits
  .p2align 3
tessocli_lazy_row_\name:
  .quad 0
  .long tessocli_lazy_library_\id - .
  .long tessocli_lazy_name_\name - .
  .popsection
  .pushsection .rodata.str1.1, "aMS", @progbits, 1
tessocli_lazy_name_\name:
  .asciz "\name"
  .popsection
  .globl \name
  .hidden \name
  .type \name, @function
\name:
  mov tessocli_lazy_row_\name(%rip), %r11
  test %r11, %r11
  jz 1f
  jmp *%r11
1:
  lea tessocli_lazy_row_\name(%rip), %r11
  jmp tessocli_lazy_bind_entry
  .size \name, . - \name
.endm

// A library opened when the transport starts: where its record is, in the
// list the binder walks, each after the libraries it needs.
.macro lazy_open_at_start id
  .pushsection .rodata.tessocli_lazy_start, "a", @progbits
  .long tessocli_lazy_library_\id - .
  .popsection
.endm

#define TESSOCLI_LAZY_LIBRARY(id, soname) lazy_library id, soname
#define TESSOCLI_LAZY_OPEN_AT_START(id) lazy_open_at_start id
#define TESSOCLI_LAZY_FUNCTION(id, name) lazy_function id, name

  .pushsection .rodata.tessocli_lazy_start, "a", @progbits
  .p2align 2
  .globl tessocli_lazy_start_libraries
  .hidden tessocli_lazy_start_libraries
tessocli_lazy_start_libraries:
  .popsection
  .text
#include "cmd/tessocli/lazy_functions.inc"
  .pushsection .rodata.tessocli_lazy_start, "a", @progbits
  .globl tessocli_lazy_start_libraries_end
  .hidden tessocli_lazy_start_libraries_end
tessocli_lazy_start_libraries_end:
  .popsection

// Called as the function itself, with the record in %r11: saves the argument
// registers (%rax holds the count of vector arguments of a variadic call),
// binds, restores them and jumps to the function. The seven pushes after the
// call's return address leave the stack aligned for the call below.
  .p2align 4
  .type tessocli_lazy_bind_entry, @function
tessocli_lazy_bind_entry:
  push %rdi
  push %rsi
  push %rdx
  push %rcx
  push %r8
  push %r9
  push %rax
  sub $128, %rsp
  movdqa %xmm0, 0(%rsp)
  movdqa %xmm1, 16(%rsp)
  movdqa %xmm2, 32(%rsp)
  movdqa %xmm3, 48(%rsp)
  movdqa %xmm4, 64(%rsp)
  movdqa %xmm5, 80(%rsp)
  movdqa %xmm6, 96(%rsp)
  movdqa %xmm7, 112(%rsp)
  mov %r11, %rdi
  call tessocli_lazy_bind
  mov %rax, %r11
  movdqa 0(%rsp), %xmm0
  movdqa 16(%rsp), %xmm1
  movdqa 32(%rsp), %xmm2
  movdqa 48(%rsp), %xmm3
  movdqa 64(%rsp), %xmm4
  movdqa 80(%rsp), %xmm5
  movdqa 96(%rsp), %xmm6
  movdqa 112(%rsp), %xmm7
  add $128, %rsp
  pop %rax
  pop %r9
  pop %r8
  pop %rcx
  pop %rdx
  pop %rsi
  pop %rdi
  jmp *%r11
  .size tessocli_lazy_bind_entry, . - tessocli_lazy_bind_entry

// The stack stays non-executable.
  .section .note.GNU-stack, "", @progbits
