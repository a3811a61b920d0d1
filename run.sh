#!/usr/bin/env bash
# Set-up, build, demo and tests of the ZUV-GO module.
#   ./run.sh demo   installs what is missing, builds, creates the demo databases and starts the module
#   ./run.sh test   installs what is missing, builds and runs every test
#   ./run.sh build  installs what is missing and builds
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="${ZUVGO_BUILD_DIR:-$ROOT/build}"
JOBS="${ZUVGO_JOBS:-$(nproc)}"
# Part of a test's time is spent waiting (on its servers, timers, the disk), so the tests run a few
# more at once than the build's jobs: on two processors, four at once took 9 % less time than two.
TEST_JOBS="${ZUVGO_TEST_JOBS:-$((JOBS + (JOBS < 4 ? JOBS : 4)))}"

PACKAGES=(g++ cmake ninja-build ccache lld pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6sql6-ibase qt6-translations-l10n
  firebird3.0-server-core libfbclient2 firebird3.0-utils firebird-dev
  libsoci-dev libboost-dev libcurl4-openssl-dev libssl-dev openssl libzip-dev zlib1g-dev
  nlohmann-json3-dev libcpp-httplib-dev poppler-utils unzip p7zip-full xvfb xauth fonts-dejavu-core openbox
  locales)
# locales: the sources from which the tests compile pt_BR.UTF-8 into the build folder (a desk's locale,
# tests/support/LocaleBrasileiro.h) when the machine has it not; the machine's own locale is left alone.

setup() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Instalando pacotes: ${missing[*]}"
    local SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -q
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
  fi
  # The fault and two-desk tests start the server binary of this package by hand, on a loopback port
  # with a configuration of their own. Where its service cannot start (no init system, as in CI), the
  # package's own set-up may fail: the binary is still all the tests need, so that failure is only
  # reported, and the tests skip with a message when the server will not come up.
  if ! dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q "install ok installed"; then
    local SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "Instalando pacote: firebird3.0-server"
    ((${#missing[@]})) || $SUDO apt-get update -q || true
    timeout 600 $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q firebird3.0-server </dev/null ||
      echo "Aviso: o pacote firebird3.0-server não foi configurado por inteiro; os testes com servidor" \
        "usarão o programa se ele estiver presente." >&2
  fi
}

# A compiler cache shortens rebuilds (CI on the same machine compiles only what changed); the build does
# not need it. Paths are taken relative to the project's parent, so another clone of the project hits the
# same cache entries; a precompiled header is known by the ".sum" the build writes beside it.
cache_do_compilador() {
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$ROOT")}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    export CCACHE_PCH_EXTSUM="${CCACHE_PCH_EXTSUM:-1}"
    export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
  fi
}

build() {
  setup
  local launcher
  cache_do_compilador
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  # ZUVGO_TARGETS="a b" builds only those targets (a developer's partial build; tests need them all)
  local alvos=()
  [ -n "${ZUVGO_TARGETS:-}" ] && read -r -a alvos <<<"--target $ZUVGO_TARGETS"
  cmake --build "$BUILD" -j "$JOBS" "${alvos[@]}"
}

# The demo needs only the module, the stand-in main program and the database tool. A second start with
# nothing changed skips the package check (the package list and the package database as at the last
# check) and CMake's configuration (ninja itself configures again when a CMake file changed).
build_demo() {
  mkdir -p "$BUILD"
  local marca_pacotes="$BUILD/.run_sh_pacotes" assinatura
  assinatura="${PACKAGES[*]}"
  if [ ! -f "$marca_pacotes" ] || [ "$(cat "$marca_pacotes")" != "$assinatura" ] ||
    [ /var/lib/dpkg/status -nt "$marca_pacotes" ]; then
    setup
    printf '%s' "$assinatura" >"$marca_pacotes"
  fi
  local launcher
  cache_do_compilador
  local marca_cmake="$BUILD/.run_sh_cmake" opcoes
  opcoes="RelWithDebInfo ${launcher[*]}"
  if [ ! -f "$BUILD/build.ninja" ] || [ ! -f "$marca_cmake" ] || [ "$(cat "$marca_cmake")" != "$opcoes" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
    printf '%s' "$opcoes" >"$marca_cmake"
  fi
  local alvos=(zuvgo quva-principal zuv_dbtool) saida passos
  saida=$(mktemp)
  cmake --build "$BUILD" -j "$JOBS" --target "${alvos[@]}" | tee "$saida"
  # ninja's own count of the steps this build took (its last "[n/N]")
  passos=$(grep -oE '^\[[0-9]+/[0-9]+\]' "$saida" | tail -1 | sed -E 's#^\[[0-9]+/([0-9]+)\]#\1#' || true)
  rm -f "$saida"
  echo "Demonstração (${alvos[*]}): ${passos:-0} passos do ninja."
}

cmd="${1:-}"; shift || true
case "$cmd" in
  setup) setup ;;
  build) build ;;
  test)
    inicio=$SECONDS
    build
    duracao_build=$((SECONDS - inicio))
    export QT_QPA_PLATFORM=offscreen
    rc=0
    # the logic libraries and their tests link no window library
    "$ROOT/.ci/check-logic-links.sh" "$BUILD" || rc=1
    # CTest starts the longest tests first by the times of the build's earlier runs; a first run has none
    # and would start them in the order they are declared, a long one declared late then being the run's
    # tail. Until the build has times of its own, those of a whole run kept in the tree stand in.
    custos="$BUILD/Testing/Temporary/CTestCostData.txt"
    if [ ! -f "$custos" ] && [ -f "$ROOT/tests/custos-dos-testes.txt" ]; then
      mkdir -p "$(dirname "$custos")"
      cp "$ROOT/tests/custos-dos-testes.txt" "$custos"
    fi
    (cd "$BUILD" && ctest --output-on-failure -j "$TEST_JOBS" --timeout 600 "$@") || rc=$?
    duracao_testes=$((SECONDS - inicio - duracao_build))
    echo "Duração: compilação ${duracao_build} s (${JOBS} tarefas em paralelo), testes ${duracao_testes} s (${TEST_JOBS} em paralelo)"
    exit $rc
    ;;
  demo)
    build_demo
    DEMO="${ZUVGO_DEMO_DIR:-$ROOT/demo}"
    # a demo of a tool too old to mark its folder: its databases are of an older schema
    if [ -d "$DEMO" ] && [ ! -f "$DEMO/.zuv_dbtool" ] && ls "$DEMO"/*.FDB >/dev/null 2>&1; then
      echo "A demonstração em $DEMO foi criada por um esquema anterior do banco; ela será recriada."
      rm -f "$DEMO"/QUVA*.FDB "$DEMO"/TCE_PCASP.FDB "$DEMO"/TABDEF.FDB "$DEMO"/Tasmor.FDB
    fi
    "$BUILD/tools/zuv_dbtool" demo "$DEMO"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "Sem tela gráfica (DISPLAY): o módulo será aberto numa tela virtual (Xvfb)." >&2
      # a screen of an ordinary desktop's size (xvfb-run's own is 640x480), so the module opens maximized
      exec xvfb-run -a -s "-screen 0 1366x768x24" "$BUILD/tools/quva-principal" --login demo --demo "$DEMO" "$@"
    fi
    exec "$BUILD/tools/quva-principal" --login demo --demo "$DEMO" "$@"
    ;;
  *)
    echo "uso: $0 {demo|test|build|setup}" >&2; exit 2 ;;
esac
