# The environment the program runs in, sourced by scripts/run.sh and by
# bench/run.sh, so the benchmarks time what a user runs.
#
# The allocator asks for transparent huge pages for its heap (the kernel
# gives them on request when /sys/kernel/mm/transparent_hugepage/enabled
# says madvise or always). A window that reads thousands of rows touches
# megabytes of fresh heap at once, and a virtual machine pays tens of
# microseconds for every 4 KB page it maps the first time: DOKMANIF.FLT of
# 1,000 pos maps about 2,000 pages on its first run in a process, 60 to 130
# ms here; on 2 MB pages, a handful. A GLIBC_TUNABLES that already names
# glibc.malloc.hugetlb is left as it is (glibc.malloc.hugetlb=0 turns it
# off).
case "${GLIBC_TUNABLES:-}" in
  *glibc.malloc.hugetlb=*) ;;
  "") GLIBC_TUNABLES=glibc.malloc.hugetlb=1 ;;
  *) GLIBC_TUNABLES="$GLIBC_TUNABLES:glibc.malloc.hugetlb=1" ;;
esac
export GLIBC_TUNABLES
