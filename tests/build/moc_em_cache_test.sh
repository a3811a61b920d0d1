#!/usr/bin/env bash
# The meta-object cache gives what the compiler gives: a second clone's run copies the first's code, a
# change to the header or to a project header it includes runs the compiler again, and going back finds
# the first code again.
#   moc_em_cache_test.sh <script> <moc>
set -euo pipefail
script="$1" moc="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ZUVGO_MOC_CACHE_DIR="$tmp/cache"
# The switch this test is about is set here, whatever the environment of the build says.
export ZUVGO_MOC_CACHE=1
falhas=0
falha() { echo "FALHOU: $*"; falhas=$((falhas + 1)); }

# A clone: a header with a meta-object that includes another of the project's headers.
clone() {
  local c="$tmp/$1"
  mkdir -p "$c/src" "$c/build/auto"
  cat >"$c/src/Base.h" <<'H'
#pragma once
#define NOME_DO_SINAL mudou
H
  cat >"$c/src/Objeto.h" <<'H'
#pragma once
#include <QObject>
#include "Base.h"
class Objeto : public QObject {
    Q_OBJECT
signals:
    void NOME_DO_SINAL();
};
H
  : >"$c/build/auto/predefs.h"
}
roda() { # clone -> runs of the real compiler (counted by a stand-in that calls it)
  local c="$tmp/$1"
  "$script" "$tmp/moc-contado" "$c" "$c/build" -I"$c/src" -I/usr/include/x86_64-linux-gnu/qt6 \
    -I/usr/include/x86_64-linux-gnu/qt6/QtCore --include "$c/build/auto/predefs.h" --output-dep-file \
    -o "$c/build/auto/moc_Objeto.cpp" "$c/src/Objeto.h"
}
cat >"$tmp/moc-contado" <<H
#!/bin/sh
echo x >>"$tmp/execucoes"
exec "$moc" "\$@"
H
chmod +x "$tmp/moc-contado"
execucoes() { [ -f "$tmp/execucoes" ] && wc -l <"$tmp/execucoes" || echo 0; }

clone a
roda a
[ "$(execucoes)" = 1 ] || falha "a primeira execução não chamou o compilador uma vez"
grep -q '"mudou"' "$tmp/a/build/auto/moc_Objeto.cpp" || falha "o código não tem o sinal"

clone b
roda b
[ "$(execucoes)" = 1 ] || falha "outro clone executou o compilador de novo"
cmp -s "$tmp/a/build/auto/moc_Objeto.cpp" "$tmp/b/build/auto/moc_Objeto.cpp" || falha "o código copiado difere"
grep -q "$tmp/b/src/Objeto.h" "$tmp/b/build/auto/moc_Objeto.cpp.d" || falha "as dependências não são do clone b"
grep -q "$tmp/a/" "$tmp/b/build/auto/moc_Objeto.cpp.d" && falha "as dependências citam o clone a"

# a project header the header includes changes: the code changes with it
sed -i 's/mudou/alterado/' "$tmp/b/src/Base.h"
roda b
[ "$(execucoes)" = 2 ] || falha "um cabeçalho incluído mudou e o compilador não foi executado"
grep -q '"alterado"' "$tmp/b/build/auto/moc_Objeto.cpp" || falha "o código não acompanhou o cabeçalho incluído"

# back as it was: the first code again, without the compiler
sed -i 's/alterado/mudou/' "$tmp/b/src/Base.h"
roda b
[ "$(execucoes)" = 2 ] || falha "o estado anterior não foi encontrado"
grep -q '"mudou"' "$tmp/b/build/auto/moc_Objeto.cpp" || falha "o código do estado anterior está errado"

# the header itself changes
echo "// outro texto" >>"$tmp/b/src/Objeto.h"
roda b
[ "$(execucoes)" = 3 ] || falha "o cabeçalho mudou e o compilador não foi executado"

# switched off: the compiler runs even where the cache has the code
n=$(execucoes)
ZUVGO_MOC_CACHE=0 roda b
[ "$(execucoes)" = $((n + 1)) ] || falha "com ZUVGO_MOC_CACHE=0 o compilador não foi executado"

# a compiler error is passed on and nothing is kept
printf 'class Quebrado {\n    Q_OBJECT\n};\n' >"$tmp/b/src/Objeto.h"
if roda b 2>/dev/null; then falha "um erro do compilador foi dado como sucesso"; fi
n=$(execucoes)
if roda b 2>/dev/null; then falha "um erro do compilador foi dado como sucesso da cache"; fi
[ "$(execucoes)" = $((n + 1)) ] || falha "um erro foi guardado na cache"

((falhas == 0)) || exit 1
echo "moc-em-cache: tudo certo"
