#!/usr/bin/env bash
# Runs each parser's libFuzzer target for a bounded time and prints its figures.
#   bench/fuzz.sh [seconds per target, default 60] [target ...]
# Builds the targets with clang into build-fuzz/ (or ZUVGO_FUZZ_BUILD_DIR) first. Each run starts from
# the seed corpus of fuzz/corpus/<target> and works in a copy of it; what it finds (crash-*, leak-*,
# timeout-*, oom-*) is left in build-fuzz/achados/<target>: once fixed, copy the input into the corpus.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZUVGO_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
JOBS="${ZUVGO_JOBS:-$(nproc)}"
SEGUNDOS="${1:-60}"
shift || true
ALVOS=("$@")
if ((${#ALVOS[@]} == 0)); then
  ALVOS=(FiltroDataSet PacoteXml ArquivoIni CampoFixo TextoConexao RegistrosHandoff RespostaJson TextoSql)
fi

command -v clang++ >/dev/null || { echo "clang++ não encontrado: instale o pacote clang" >&2; exit 2; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DZUVGO_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${ALVOS[@]/#/fuzz_}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
falhas=0
printf '%-18s %10s %12s %10s %s\n' alvo execucoes "exec/s" corpus achados
for alvo in "${ALVOS[@]}"; do
  trabalho="$BUILD/corpus/$alvo"
  achados="$BUILD/achados/$alvo"
  # findings of earlier runs are not counted again (the fixed ones are kept in the seed corpus)
  rm -rf "$achados"
  mkdir -p "$trabalho" "$achados"
  cp -n "$ROOT/fuzz/corpus/$alvo/"* "$trabalho/" 2>/dev/null || true
  log="$BUILD/achados/$alvo.log"
  set +e
  # The court's replies reach hundreds of KB (deeply nested ones included): their target takes
  # inputs up to 256 KiB; the other parsers' inputs are small.
  max_len=4096
  [[ "$alvo" == RespostaJson ]] && max_len=262144
  "$BUILD/fuzz/fuzz_$alvo" -max_total_time="$SEGUNDOS" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
    -artifact_prefix="$achados/" -print_final_stats=1 "$trabalho" >"$log" 2>&1
  rc=$?
  set -e
  execs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
  rate=$(grep -m1 'stat::average_exec_per_sec' "$log" | awk '{print $2}')
  tamanho=$(find "$trabalho" -type f | wc -l)
  n=$(find "$achados" -type f | wc -l)
  printf '%-18s %10s %12s %10s %s\n' "$alvo" "${execs:-?}" "${rate:-?}" "$tamanho" "$n"
  if ((rc != 0 || n > 0)); then
    falhas=1
    echo "  ver $log e $achados" >&2
  fi
done
exit $falhas
