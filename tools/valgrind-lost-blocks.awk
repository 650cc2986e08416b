#!/usr/bin/awk -f
# Sorts the definitely-lost blocks of a memcheck log (run with
# --fullpath-after=) by who allocated them, and exits with status 1 when any
# block is this program's: when the first frame below the allocator itself
# (malloc, operator new, ...) lies under the directory given as root. Toolkit
# code inlined from system headers is looked through, since it runs on behalf
# of the code that called it. Any other error that memcheck reports (an
# invalid read or write, a jump on an uninitialised value, ...) fails too:
# tools/valgrind.supp has taken out the toolkit's known ones.
#
#   awk -v root=DIR -f tools/valgrind-lost-blocks.awk LOG

function finish()
{
    if (!inRecord)
        return
    if (kind == "error")
    {
        memoryErrors++
        print "memory error:\n" record
    }
    else if (owner == "ours")
    {
        oursBlocks += blocks
        print "lost by this program:\n" record
    }
    else
    {
        toolkitBlocks += blocks
    }
    inRecord = 0
}

{ sub(/^==[0-9]+== ?/, "") }

/^(Invalid (read|write|free)|Conditional jump|Use of uninitialised|Syscall param)/ ||
/^(Mismatched free|Source and destination overlap)/ {
    finish()
    inRecord = 1
    kind = "error"
    record = $0
    next
}

# An error's record, with the block it touched, runs to the next blank line.
inRecord && kind == "error" {
    if ($0 == "")
        finish()
    else
        record = record "\n" $0
    next
}

/are definitely lost in loss record/ {
    finish()
    inRecord = 1
    kind = "leak"
    record = $0
    owner = ""
    for (i = 1; i < NF; i++)
        if ($(i + 1) == "blocks")
            blocks = $i
    next
}

inRecord && /^ +(at|by) 0x/ {
    record = record "\n" $0
    if (owner != "" || /vgpreload_memcheck/ || /\(\/usr\/include\//)
        next
    owner = index($0, root "/") ? "ours" : "toolkit"
    next
}

inRecord { finish() }

END {
    finish()
    printf "definitely lost, allocated by this program: %d blocks\n", oursBlocks
    printf "definitely lost inside the toolkit's libraries: %d blocks\n", toolkitBlocks
    printf "other memory errors: %d\n", memoryErrors
    exit oursBlocks > 0 || memoryErrors > 0
}
