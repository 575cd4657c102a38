# Shared by the command-line tests (sourced, not run by ctest): arguments,
# a scratch folder removed at exit, and `pruefe` collecting failures.
# Each test ends with `exit $fehler`.
bin=$1
quelle=$2
rwk=$bin/rwk
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
pruefe() {  # description, then a command that must succeed
  local was=$1
  shift
  if ! "$@"; then
    echo "FEHLER: $was" >&2
    fehler=1
  fi
}
