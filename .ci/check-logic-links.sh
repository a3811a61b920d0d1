#!/usr/bin/env bash
# Logic without widgets: fails when a test binary of a logic library loads Qt Widgets, or when the
# generation core's, the writers', the generators' factory's, an exercise's generator's, the court
# client's, the court layouts', the court-key import's or the annex modules' library refers to a widget;
# lists the offenders.
# Usage: .ci/check-logic-links.sh [build folder]
set -uo pipefail
BUILD="${1:-$(dirname "${BASH_SOURCE[0]}")/../build}"

# Test binaries of the logic libraries (a folder without tests builds no binary: skipped).
LOGIC_TESTS=(
  test_platform test_report
  test_foundation_data test_foundation_db test_foundation_utils test_foundation_core
  test_model test_validation test_chart_of_accounts
  test_generation_core test_generation_writers
  test_registers test_registers_annex
  test_court_client test_court_layouts test_court_envio test_court_consulta test_court_chaves
  test_court_transmissao test_court_reenvio test_court_anexos
)
# Libraries whose symbols must not name a widget.
NO_WIDGET_LIBS=(libzuv_generation_core.a libzuv_generation_writers.a libzuv_generation_fabrica.a
  libzuv_court_client.a libzuv_court_layouts.a libzuv_court_chaves.a libzuv_registers_annex.a)
# Every exercise's generator and its test binary (test_generation_NNNN; the screens' are test_*_ui),
# so a year added later is checked without being named here.
while IFS= read -r t; do LOGIC_TESTS+=("$t"); done < <(
  find "$BUILD/tests/generation" -maxdepth 2 -type f -perm -u+x -regex '.*/test_generation_[0-9][0-9][0-9][0-9]' \
    -printf '%f\n' 2>/dev/null | sort -u)
while IFS= read -r l; do NO_WIDGET_LIBS+=("$l"); done < <(
  find "$BUILD/src/generation" -type f -regex '.*/libzuv_generation_[0-9][0-9][0-9][0-9]\.a' \
    -printf '%f\n' 2>/dev/null | sort -u)

offenders=()
checked=0
for t in "${LOGIC_TESTS[@]}"; do
  bin="$BUILD/tests/$t"
  [ -x "$bin" ] || bin=$(find "$BUILD/tests" -type f -name "$t" -perm -u+x 2>/dev/null | head -n1)
  [ -n "$bin" ] && [ -x "$bin" ] || continue
  checked=$((checked + 1))
  if ldd "$bin" | grep -q 'libQt6Widgets'; then
    offenders+=("$t (ldd: libQt6Widgets)")
  fi
done
for name in "${NO_WIDGET_LIBS[@]}"; do
  lib=$(find "$BUILD/src" -type f -name "$name" 2>/dev/null | head -n1)
  [ -n "$lib" ] || continue
  checked=$((checked + 1))
  if nm -C "$lib" 2>/dev/null | grep -q 'QWidget'; then
    offenders+=("$name (nm: QWidget)")
  fi
done

if [ "$checked" -eq 0 ]; then
  echo "Nenhum binário de teste de lógica encontrado em $BUILD/tests: compile antes de conferir." >&2
  exit 1
fi
if [ "${#offenders[@]}" -gt 0 ]; then
  echo "Binários e bibliotecas de lógica que ligam as janelas (Qt Widgets):" >&2
  printf '  %s\n' "${offenders[@]}" >&2
  exit 1
fi
echo "Lógica sem janelas: ${checked} binários e bibliotecas conferidos, nenhum liga Qt Widgets."
