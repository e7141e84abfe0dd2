#!/usr/bin/env bash
# Builds the fuzz targets of the new-name pipeline, of the name template, of the journal
# reader and of the tag reader with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, then runs each for FUZZ_SECONDS (60) seconds
# from its seed corpus in tests/fuzz/corpus/, tests/fuzz/template-corpus/,
# tests/fuzz/journal-corpus/ and tests/fuzz/tag-corpus/. The inputs it finds go to a scratch
# folder that is removed at the end; a crash or a broken invariant
# fails the script and leaves its input in build-fuzz/ as crash-*, leak-* or timeout-*.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-fuzz}"

"$root/scripts/install-deps.sh" clang libclang-rt-14-dev
cmake -S "$root" --preset fuzz -B "$build_dir"
cmake --build "$build_dir"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/velmora-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir "$scratch/names" "$scratch/templates" "$scratch/journals" "$scratch/tags"
"$build_dir/tests/fuzz/new_name_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$build_dir/" "$scratch/names" "$root/tests/fuzz/corpus"
"$build_dir/tests/fuzz/template_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$build_dir/" "$scratch/templates" \
  "$root/tests/fuzz/template-corpus"
"$build_dir/tests/fuzz/journal_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$build_dir/" "$scratch/journals" \
  "$root/tests/fuzz/journal-corpus"
"$build_dir/tests/fuzz/tag_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$build_dir/" "$scratch/tags" "$root/tests/fuzz/tag-corpus"
