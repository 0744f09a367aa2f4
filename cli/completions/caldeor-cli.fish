# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for caldeor-cli: its options, the formats, the parameter names after --param
# and files after --input, --params and --output.

set -l parameters T0= alpha= hDa= hAa= hDb= hAb= a= b= Pmin= Pmax=

complete -c caldeor-cli -f
complete -c caldeor-cli -s h -l help -d 'Print the help and exit'
complete -c caldeor-cli -l version -d 'Print the version and exit'
complete -c caldeor-cli -l flux -x -d 'Heat flux into the floor, W/m^2, or START:STOP:STEP'
complete -c caldeor-cli -l height -x -d 'Height of the beam above the floor, m'
complete -c caldeor-cli -l pressure -x -d 'Air pressure, atm'
complete -c caldeor-cli -l angle -x -d 'Angle of the beam below the horizontal, rad'
complete -c caldeor-cli -l input -r -F -d 'Read the cases from a CSV file, - for standard input'
complete -c caldeor-cli -l format -x -a 'csv json text' -d 'Output format'
complete -c caldeor-cli -l wall -x -d 'Distance of a wall from the source, m'
complete -c caldeor-cli -l params -r -F -d 'Read the parameter set from a file'
complete -c caldeor-cli -l param -x -a "$parameters" -d 'Set parameters, NAME=VALUE'
complete -c caldeor-cli -s o -l output -r -F -d 'Write the output to a file'
complete -c caldeor-cli -s q -l quiet -d 'Show no progress line'
complete -c caldeor-cli -l threads -x -d 'Threads that compute the cases'
# More NAME=VALUE words after --param.
complete -c caldeor-cli -n '__fish_seen_argument -l param' -a "$parameters" -d 'Parameter'
# caldeor-cli view: the eye's rays and picture.
complete -c caldeor-cli -n __fish_use_subcommand -a view -d 'What the eye sees through the air'
set -l view '__fish_seen_subcommand_from view'
complete -c caldeor-cli -n $view -l field -x -d 'The rays angles, FROM:TO rad'
complete -c caldeor-cli -n $view -l rows -x -d 'The number of rays'
complete -c caldeor-cli -n $view -l image -r -F -d 'Write the picture of the target, PNG'
complete -c caldeor-cli -n $view -l size -x -d 'The picture size, WxH pixels'
complete -c caldeor-cli -n $view -l target -r -F -a 'stripes checker' -d 'The target'
complete -c caldeor-cli -n $view -l target-height -x -d 'The target height above the floor, m'
complete -c caldeor-cli -n $view -l stripe -x -d 'The stripes interval, m'
complete -c caldeor-cli -n $view -l width-field -x -d 'The picture horizontal field, rad'
