#!/usr/bin/env bash
# The house style, checked rather than remembered: every tracked C++ file as
# clang-format (the repository's .clang-format, clang-format 14) writes it,
# and every test source named NAME_test.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
    echo "check_style: $format is missing (bash scripts/setup.sh installs it)" >&2
    exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp')
status=0
if ! "$format" --dry-run --Werror "${files[@]}"; then
    echo "check_style: the files above are not in the house style; fix them with" >&2
    echo "    clang-format -i FILE..." >&2
    status=1
fi
mapfile -t misnamed < <(git ls-files 'tests/*.cpp' | grep -v '_test\.cpp$' |
    xargs -r grep -lE '^\s*TEST(_F|_P)?\(' || true)
if ((${#misnamed[@]})); then
    printf 'check_style: %s holds tests; name it NAME_test.cpp\n' "${misnamed[@]}" >&2
    status=1
fi
if ((status == 0)); then echo "check_style: ${#files[@]} C++ files in the house style"; fi
exit $status
