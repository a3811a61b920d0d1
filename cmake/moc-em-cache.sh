#!/usr/bin/env bash
# The meta-object compiler behind a cache of its own, as the compiler cache serves the compiler: a clone
# of the project building from nothing finds the meta-object code another clone already made and copies
# it instead of running the compiler again (about half a second of processor time per header).
#   moc-em-cache.sh <moc> <source folder> <build folder> <moc's own arguments...>
# An entry is found by the arguments (the two folders written as placeholders), the header's and the
# predefined macros' texts and the compiler's identity; it holds, for each state of the files the header
# read (their texts for the project's own, size and time for the system's), the code and the dependency
# list. Anything unusual (no output or dependency file asked, a folder with a space, the build folder
# outside the source folder, a cache that cannot be written) runs the compiler as it is.
set -u
moc="$1" fonte="$2" build="$3"
shift 3

executa() { exec "$moc" "$@"; }

[ "${ZUVGO_MOC_CACHE:-}" = "0" ] && executa "$@"
case "$fonte$build" in *[[:space:]]*) executa "$@" ;; esac
case "$build/" in "$fonte"/*) ;; *) executa "$@" ;; esac

saida="" predefs="" comdeps=0 entrada=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
  -o) saida="${args[i + 1]:-}" ;;
  --include) predefs="${args[i + 1]:-}" ;;
  --output-dep-file) comdeps=1 ;;
  esac
done
((${#args[@]})) && entrada="${args[${#args[@]} - 1]}"
[ -n "$saida" ] && [ "$comdeps" = 1 ] && [ -f "$entrada" ] && [ -f "$predefs" ] || executa "$@"

cache="${ZUVGO_MOC_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zuvgo-moc}"
mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ] || executa "$@"

# A text of this clone in the form every clone shares, and back (the build folder first: it is inside
# the source folder).
normaliza() { sed -e "s|$build|@BUILD@|g" -e "s|$fonte|@FONTE@|g"; }
restaura() { sed -e "s|@BUILD@|$build|g" -e "s|@FONTE@|$fonte|g"; }
normaliza_linha() {
  local t="${1//"$build"/@BUILD@}"
  printf '%s\n' "${t//"$fonte"/@FONTE@}"
}

read -r chave _ < <(
  {
    echo "moc-em-cache 1"
    stat -L -c '%s %Y' "$moc"
    for a in "${args[@]}"; do normaliza_linha "$a"; done
    cat "$entrada" "$predefs"
  } | sha256sum
)
pasta="$cache/${chave:0:2}/$chave"

# The state of the files a list names (the list as every clone shares it, in a file, one path a line):
# texts for the project's, size and time for the others; one process for each kind, whatever the number
# of files.
estado() {
  local f proprios=() outros=() linhas e
  mapfile -t linhas <"$1"
  linhas=("${linhas[@]//@BUILD@/$build}")
  linhas=("${linhas[@]//@FONTE@/$fonte}")
  for f in "${linhas[@]}"; do
    case "$f" in
    "") ;;
    "$fonte"/*) proprios+=("$f") ;;
    *) outros+=("$f") ;;
    esac
  done
  read -r e _ < <(
    {
      ((${#proprios[@]})) && sha256sum "${proprios[@]}" 2>&1 | normaliza
      ((${#outros[@]})) && stat -L -c '%s %Y %n' "${outros[@]}" 2>&1
    } | sha256sum
  )
  printf '%s\n' "$e"
}

# The files a dependency list names, one a line (the target before the colon left out).
dependencias() {
  sed -e '1s|^[^:]*: *||' -e 's|\\$||' "$1" | tr ' ' '\n' | sed '/^$/d'
}

if [ -f "$pasta/lista" ]; then
  e=$(estado "$pasta/lista")
  if [ -f "$pasta/$e/codigo" ] && [ -f "$pasta/$e/deps" ]; then
    tmp="$saida.cache$$"
    if cp "$pasta/$e/codigo" "$tmp" && mv -f "$tmp" "$saida" &&
      restaura <"$pasta/$e/deps" >"$saida.d.cache$$" && mv -f "$saida.d.cache$$" "$saida.d"; then
      exit 0
    fi
    rm -f "$tmp" "$saida.d.cache$$"
  fi
fi

"$moc" "$@" || exit $?

# Kept only when the list of dependencies reads plainly (no escaped spaces).
[ -f "$saida.d" ] && ! grep -q '\\ ' "$saida.d" || exit 0
tmpdir=$(mktemp -d "$cache/.novo.XXXXXX" 2>/dev/null) || exit 0
if cp "$saida" "$tmpdir/codigo" && normaliza <"$saida.d" >"$tmpdir/deps" &&
  dependencias "$saida.d" | normaliza >"$tmpdir/lista" && e=$(estado "$tmpdir/lista") && mkdir -p "$pasta"; then
  cp "$tmpdir/lista" "$pasta/lista.$$" && mv -f "$pasta/lista.$$" "$pasta/lista"
  mv -T "$tmpdir" "$pasta/$e" 2>/dev/null || rm -rf "$tmpdir"
else
  rm -rf "$tmpdir"
fi
exit 0
