#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every option of caldeor-cli's --help, and of its commands' (fit, calibrate and calibrate's
# calculations, view), is described in its man page and offered by each shell completion, and bash
# and fish complete the commands, the options, the formats, the parameter names and files as a
# user types.
# Usage: options_everywhere_test.sh CALDEOR_CLI COMPLETIONS_FOLDER MAN_PAGE
set -euo pipefail
program=$(realpath "$1")
folder=$(realpath "$2")
page=$3
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The options a --help lists, long and short.
OptionsOf() {
  "$program" "$@" --help | sed -n '/^Options:/,/^[A-Z]/p' |
    grep -oE '(^|[ ,])--?[a-z][a-z0-9-]*' | tr -d ' ,' | sort -u
}
mapfile -t options < <(OptionsOf)
[ ${#options[@]} -ge 15 ] || fail "found only ${#options[@]} options in --help: ${options[*]}"
# The commands --help lists under Subcommands, and their options.
mapfile -t commands < <("$program" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF {print $1}')
[ "${commands[*]}" = "fit calibrate view" ] || fail "--help lists the commands '${commands[*]}'"
command_options=()
for command in "fit" "calibrate" "calibrate refractivity" "calibrate heat" "view"; do
  # shellcheck disable=SC2086
  mapfile -t found < <(OptionsOf $command)
  [ ${#found[@]} -ge 3 ] || fail "found only ${#found[@]} options in $command --help"
  command_options+=("${found[@]}")
done
mapfile -t command_options < <(printf '%s\n' "${command_options[@]}" | sort -u)
for file in caldeor-cli.bash _caldeor-cli caldeor-cli.fish; do
  for command in "${commands[@]}"; do
    grep -qw -- "$command" "$folder/$file" || fail "$file does not offer the command $command"
  done
  for option in "${options[@]}" "${command_options[@]}"; do
    case $file in
      # fish names them without their dashes: -l flux, -s o.
      *.fish) word=$([[ $option == --* ]] && echo "-l ${option#--}" || echo "-s ${option#-}") ;;
      *) word=$option ;;
    esac
    grep -qF -- "$word" "$folder/$file" || fail "$file does not offer $option"
  done
done

# The man page's OPTIONS, where roff writes each - as \-, and its COMMANDS with theirs.
options_section=$(sed -n '/^\.SH OPTIONS/,/^\.SH/p' "$page")
for option in "${options[@]}"; do
  grep -qF -- "${option//-/\\-}" <<<"$options_section" || fail "the man page does not describe $option"
done
commands_section=$(sed -n '/^\.SH COMMANDS/,/^\.SH [^C]/p' "$page")
for command in "${commands[@]}"; do
  grep -qF -- ".SS $command" <<<"$commands_section" || fail "the man page does not describe $command"
done
for option in "${command_options[@]}"; do
  grep -qF -- "${option//-/\\-}" <<<"$commands_section" ||
    fail "the man page's COMMANDS do not describe $option"
done

# bash: COMP_WORDS as the shell sets them, the completion's answer in COMPREPLY.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/cases.csv" "$work/cold.params"
BashCompletes() {  # WORDS... -- EXPECTED...
  local words=() expected=()
  while [ "$1" != -- ]; do words+=("$1"); shift; done
  shift
  expected=("$@")
  local got
  got=$(cd "$work" && bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1));
    _caldeor_cli; printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$folder/caldeor-cli.bash" "${words[@]}")
  local want
  want=$(printf '%s\n' "${expected[@]}" | sort)
  [ "$got" = "$want" ] || fail "bash: '${words[*]}' gives '$got', expected '$want'"
}
BashCompletes caldeor-cli --for -- --format
BashCompletes caldeor-cli --p -- --pressure --params --param
BashCompletes caldeor-cli --format j -- json
BashCompletes caldeor-cli --param h -- hDa= hAa= hDb= hAb=
BashCompletes caldeor-cli --param a=0.1 P -- Pmax= Pmin=
BashCompletes caldeor-cli --input c -- cases.csv cold.params
BashCompletes caldeor-cli --params co -- cold.params
BashCompletes caldeor-cli -o ca -- cases.csv
BashCompletes caldeor-cli --flux 0 --angle "" --
BashCompletes caldeor-cli --quiet P --
BashCompletes caldeor-cli f -- fit
BashCompletes caldeor-cli "" -- fit calibrate view
BashCompletes caldeor-cli view --t -- --target --target-height
BashCompletes caldeor-cli view --target s -- stripes
BashCompletes caldeor-cli fit --m -- --measured --max-iterations
BashCompletes caldeor-cli fit --format "" -- text json
BashCompletes caldeor-cli fit --free alpha,h -- alpha,hDa alpha,hAa alpha,hDb alpha,hAb
BashCompletes caldeor-cli fit --measured c -- cases.csv cold.params
BashCompletes caldeor-cli fit --param a=0.1 P -- Pmax= Pmin=
BashCompletes caldeor-cli calibrate "" -- refractivity heat
BashCompletes caldeor-cli calibrate --format "" -- set json
BashCompletes caldeor-cli calibrate refractivity --e -- --equation
BashCompletes caldeor-cli calibrate heat --f -- --flux --format
BashCompletes caldeor-cli calibrate refractivity "" --

# zsh: the function parses.
if command -v zsh >/dev/null; then
  zsh -n "$folder/_caldeor-cli" || fail "zsh cannot parse _caldeor-cli"
else
  echo "zsh is not installed: its completion is only checked for the options"
fi

# fish: the completions fish itself offers for a command line.
if command -v fish >/dev/null; then
  FishCompletes() {  # LINE EXPECTED...
    local line=$1
    shift
    local got want
    got=$(cd "$work" && HOME=$work fish --no-config -c "source '$folder/caldeor-cli.fish'; complete -C '$line'" |
      cut -f1 | sort)
    want=$(printf '%s\n' "$@" | sort)
    [ "$got" = "$want" ] || fail "fish: '$line' gives '$got', expected '$want'"
  }
  FishCompletes 'caldeor-cli --for' --format
  FishCompletes 'caldeor-cli --format ' csv json text
  FishCompletes 'caldeor-cli --param P' Pmax= Pmin=
  FishCompletes 'caldeor-cli --input ca' cases.csv
  FishCompletes 'caldeor-cli f' fit
  FishCompletes 'caldeor-cli fit --fo' --format
  FishCompletes 'caldeor-cli fit --format ' text json
  FishCompletes 'caldeor-cli calibrate ' heat refractivity
  FishCompletes 'caldeor-cli calibrate heat --fl' --flux
else
  echo "fish is not installed: its completion is only checked for the options"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the man page and the completions have every command and option of --help"
