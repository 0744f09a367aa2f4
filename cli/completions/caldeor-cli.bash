# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for caldeor-cli: its options, the formats, the parameter names after --param
# and files after --input, --params and --output.

_caldeor_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  local options="--flux --height --pressure --angle --input --format --wall --params --param
    -o --output -q --quiet --threads -h --help --version"
  local parameters="T0= alpha= hDa= hAa= hDb= hAb= a= b= Pmin= Pmax="
  if ((COMP_CWORD == 1)) && [[ $cur != -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "fit calibrate view" -- "$cur")
    return
  fi
  if [[ ${COMP_WORDS[1]-} == view ]]; then
    options="--flux --height --pressure --wall --field --rows --params --param --format
      -o --output --image --size --target --target-height --stripe --width-field -q --quiet
      -h --help"
    case $prev in
      --image)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
        return
        ;;
      --target)
        mapfile -t COMPREPLY < <(compgen -W "stripes checker" -- "$cur")
        mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
        return
        ;;
      --field | --rows | --size | --target-height | --stripe | --width-field)
        COMPREPLY=()
        return
        ;;
    esac
  fi

  case $prev in
    --input | --params)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      [[ -z $cur || $cur == - ]] && COMPREPLY+=(-)
      compopt -o filenames 2>/dev/null
      return
      ;;
    -o | --output)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      compopt -o filenames 2>/dev/null
      return
      ;;
    --format)
      mapfile -t COMPREPLY < <(compgen -W "csv json text" -- "$cur")
      return
      ;;
    --flux | --height | --pressure | --angle | --wall | --threads)
      COMPREPLY=()
      return
      ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    return
  fi
  # The words after --param, up to the next option, are NAME=VALUE each.
  local i
  for ((i = COMP_CWORD - 1; i > 0; i--)); do
    if [[ ${COMP_WORDS[i]} == -* ]]; then
      if [[ ${COMP_WORDS[i]} == --param && $cur != *=* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$parameters" -- "$cur")
        compopt -o nospace 2>/dev/null
        return
      fi
      break
    fi
  done
  COMPREPLY=()
}
complete -F _caldeor_cli caldeor-cli
