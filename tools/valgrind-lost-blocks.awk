#!/usr/bin/awk -f
# Sorts the definitely-lost blocks of a memcheck log (run with
# --fullpath-after=) by who allocated them, and exits with status 1 when any
# block is this program's: when the first frame below the allocator itself
# (malloc, operator new, ...) lies under the directory given as root. Toolkit
# code inlined from system headers is looked through, since it runs on behalf
# of the code that called it.
#
#   awk -v root=DIR -f tools/valgrind-lost-blocks.awk LOG

function finish()
{
    if (!inRecord)
        return
    if (owner == "ours")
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

/are definitely lost in loss record/ {
    finish()
    inRecord = 1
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
    exit oursBlocks > 0
}
