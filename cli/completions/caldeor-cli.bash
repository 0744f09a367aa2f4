# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for caldeor-cli: its options, its commands fit, calibrate, view and theirs, the
# formats, the parameter names after --param and --free, and files after the options that read
# or write one.

_caldeor_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  local parameters="T0= alpha= hDa= hAa= hDb= hAb= a= b= Pmin= Pmax="
  local names="T0 alpha hDa hAa hDb hAb a b Pmin Pmax"
  # A command is the first word; calibrate's calculation may follow it anywhere.
  local command= calculation= i
  [[ $COMP_CWORD -gt 1 && ${COMP_WORDS[1]} =~ ^(fit|calibrate|view)$ ]] && command=${COMP_WORDS[1]}
  if [[ $command == calibrate ]]; then
    for ((i = 2; i < COMP_CWORD; i++)); do
      case ${COMP_WORDS[i]} in refractivity | heat) calculation=${COMP_WORDS[i]} ;; esac
    done
  fi

  local options formats
  case $command in
    fit)
      options="--measured --free --params --param --wall --format -o --output --max-iterations
        -h --help"
      formats="text json"
      ;;
    calibrate)
      options="--preset --list --params --param -o --output --format -h --help"
      case $calculation in
        refractivity)
          options+=" --equation --wavelength --temperature --pressure --humidity --dew-point
            --frost-point --co2"
          ;;
        heat) options+=" --length --width --emissivity --temperature --pressure --flux" ;;
      esac
      formats="set json"
      ;;
    view)
      options="--flux --height --pressure --wall --field --rows --params --param --format
        -o --output --image --size --target --target-height --stripe --width-field -q --quiet
        -h --help"
      formats="csv json text"
      ;;
    *)
      options="--flux --height --pressure --angle --input --format --wall --params --param
        -o --output -q --quiet --threads -h --help --version"
      formats="csv json text"
      ;;
  esac

  case $prev in
    --input | --params | --measured)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      [[ -z $cur || $cur == - ]] && COMPREPLY+=(-)
      compopt -o filenames 2>/dev/null
      return
      ;;
    -o | --output | --image)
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
    --format)
      mapfile -t COMPREPLY < <(compgen -W "$formats" -- "$cur")
      return
      ;;
    --equation)
      mapfile -t COMPREPLY < <(compgen -W "ciddor edlen" -- "$cur")
      return
      ;;
    --free)
      # A list: the names after the last comma.
      local done=${cur%"${cur##*,}"}
      mapfile -t COMPREPLY < <(compgen -P "$done" -W "$names" -- "${cur##*,}")
      compopt -o nospace 2>/dev/null
      return
      ;;
    --flux | --height | --pressure | --angle | --wall | --threads | --max-iterations | --preset | \
      --wavelength | --temperature | --humidity | --dew-point | --frost-point | --co2 | \
      --length | --width | --emissivity | --field | --rows | --size | --target-height | \
      --stripe | --width-field)
      COMPREPLY=()
      return
      ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    return
  fi
  # The words after --param, up to the next option, are NAME=VALUE each.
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
  if [[ $COMP_CWORD -eq 1 ]]; then
    mapfile -t COMPREPLY < <(compgen -W "fit calibrate view" -- "$cur")
  elif [[ $command == calibrate && -z $calculation ]]; then
    mapfile -t COMPREPLY < <(compgen -W "refractivity heat" -- "$cur")
  else
    COMPREPLY=()
  fi
}
complete -F _caldeor_cli caldeor-cli
