# Sourced by the scripts and by hand before building: the compiler cache is shared between
# checkouts of the project (cmake/lanceurcompilation.sh makes objects independent of the
# checkout's folder), so that CI's fresh clone in another folder reuses what a developer's run
# compiled; ctest runs as many tests at once as the machine has cores.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
