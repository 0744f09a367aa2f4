# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for caldeor-cli: its options, its commands fit, calibrate, view and theirs, the
# formats, the parameter names after --param and --free, and files after the options that read
# or write one.

set -l parameters T0= alpha= hDa= hAa= hDb= hAb= a= b= Pmin= Pmax=
set -l names T0 alpha hDa hAa hDb hAb a b Pmin Pmax
# The study of cases: no command named yet.
set -l study 'not __fish_seen_subcommand_from fit calibrate view'
set -l fit '__fish_seen_subcommand_from fit'
set -l calibrate '__fish_seen_subcommand_from calibrate'

complete -c caldeor-cli -f
complete -c caldeor-cli -s h -l help -d 'Print the help and exit'

complete -c caldeor-cli -n "$study" -a fit -d 'Fit parameters of the model to measurements'
complete -c caldeor-cli -n "$study" -a calibrate -d 'Parameters of the model from the physics of air'
complete -c caldeor-cli -n "$study" -a view -d 'What the eye sees through the air'
complete -c caldeor-cli -n "$study" -l version -d 'Print the version and exit'
complete -c caldeor-cli -n "$study" -l flux -x -d 'Heat flux into the floor, W/m^2, or START:STOP:STEP'
complete -c caldeor-cli -n "$study" -l height -x -d 'Height of the beam above the floor, m'
complete -c caldeor-cli -n "$study" -l pressure -x -d 'Air pressure, atm'
complete -c caldeor-cli -n "$study" -l angle -x -d 'Angle of the beam below the horizontal, rad'
complete -c caldeor-cli -n "$study" -l input -r -F -d 'Read the cases from a CSV file, - for standard input'
complete -c caldeor-cli -n "$study" -l format -x -a 'csv json text' -d 'Output format'
complete -c caldeor-cli -n "$study" -l wall -x -d 'Distance of a wall from the source, m'
complete -c caldeor-cli -n "$study" -l params -r -F -d 'Read the parameter set from a file'
complete -c caldeor-cli -l param -x -a "$parameters" -d 'Set parameters, NAME=VALUE'
complete -c caldeor-cli -n "$study" -s o -l output -r -F -d 'Write the output to a file'
complete -c caldeor-cli -n "$study" -s q -l quiet -d 'Show no progress line'
complete -c caldeor-cli -n "$study" -l threads -x -d 'Threads that compute the cases'
# More NAME=VALUE words after --param.
complete -c caldeor-cli -n '__fish_seen_argument -l param' -a "$parameters" -d 'Parameter'

# caldeor-cli fit
complete -c caldeor-cli -n "$fit" -l measured -r -F -d 'The measurements, a CSV file'
complete -c caldeor-cli -n "$fit" -l free -x -a "$names" -d 'The parameters to fit, e.g. alpha,a'
complete -c caldeor-cli -n "$fit" -l params -r -F -d 'The start values and the fixed parameters'
complete -c caldeor-cli -n "$fit" -l wall -x -d 'Distance of a wall from the source, m'
complete -c caldeor-cli -n "$fit" -l format -x -a 'text json' -d 'Report format'
complete -c caldeor-cli -n "$fit" -s o -l output -r -F -d 'Write the fitted set to a file'
complete -c caldeor-cli -n "$fit" -l max-iterations -x -d 'Stop after this many iterations'

# caldeor-cli calibrate
complete -c caldeor-cli -n "$calibrate; and not __fish_seen_subcommand_from refractivity heat" \
    -a 'refractivity heat' -d 'Calculation'
complete -c caldeor-cli -n "$calibrate" -l preset -x -d 'Write a named preset (see --list)'
complete -c caldeor-cli -n "$calibrate" -l list -d 'List the presets with their sources'
complete -c caldeor-cli -n "$calibrate" -l params -r -F -d 'The set to change'
complete -c caldeor-cli -n "$calibrate" -s o -l output -r -F -d 'Write the set to a file'
complete -c caldeor-cli -n "$calibrate" -l format -x -a 'set json' -d 'Output format'
set -l refractivity '__fish_seen_subcommand_from refractivity'
complete -c caldeor-cli -n "$refractivity" -l equation -x -a 'ciddor edlen' -d 'The equation'
complete -c caldeor-cli -n "$refractivity" -l wavelength -x -d 'Vacuum wavelength, nm'
complete -c caldeor-cli -n "$refractivity" -l humidity -x -d 'Relative humidity, %'
complete -c caldeor-cli -n "$refractivity" -l dew-point -x -d 'Dew point over water, deg C'
complete -c caldeor-cli -n "$refractivity" -l frost-point -x -d 'Frost point over ice, deg C'
complete -c caldeor-cli -n "$refractivity" -l co2 -x -d 'CO2 content, umol/mol'
set -l heat '__fish_seen_subcommand_from heat'
complete -c caldeor-cli -n "$heat" -l length -x -d 'Floor length, m'
complete -c caldeor-cli -n "$heat" -l width -x -d 'Floor width, m'
complete -c caldeor-cli -n "$heat" -l emissivity -x -d 'Emissivity of the floor, 0 ... 1'
complete -c caldeor-cli -n "$heat" -l flux -x -d 'The heat flux of interest, W/m^2'
set -l calculation '__fish_seen_subcommand_from refractivity heat'
complete -c caldeor-cli -n "$calculation" -l temperature -x -d 'Air temperature, deg C'
complete -c caldeor-cli -n "$calculation" -l pressure -x -d 'Air pressure, Pa'

# caldeor-cli view: the eye's rays and picture.
set -l view '__fish_seen_subcommand_from view'
complete -c caldeor-cli -n "$view" -l flux -x -d 'Heat flux into the floor, W/m^2'
complete -c caldeor-cli -n "$view" -l height -x -d 'Height of the eye above the floor, m'
complete -c caldeor-cli -n "$view" -l pressure -x -d 'Air pressure, atm'
complete -c caldeor-cli -n "$view" -l wall -x -d 'Distance of the wall from the eye, m'
complete -c caldeor-cli -n "$view" -l field -x -d 'The rays angles, FROM:TO rad'
complete -c caldeor-cli -n "$view" -l rows -x -d 'The number of rays'
complete -c caldeor-cli -n "$view" -l params -r -F -d 'Read the parameter set from a file'
complete -c caldeor-cli -n "$view" -l format -x -a 'csv json text' -d 'Table format'
complete -c caldeor-cli -n "$view" -s o -l output -r -F -d 'Write the table to a file'
complete -c caldeor-cli -n "$view" -l image -r -F -d 'Write the picture of the target, PNG'
complete -c caldeor-cli -n "$view" -l size -x -d 'The picture size, WxH pixels'
complete -c caldeor-cli -n "$view" -l target -r -F -a 'stripes checker' -d 'The target'
complete -c caldeor-cli -n "$view" -l target-height -x -d 'The target height above the floor, m'
complete -c caldeor-cli -n "$view" -l stripe -x -d 'The stripes interval, m'
complete -c caldeor-cli -n "$view" -l width-field -x -d 'The picture horizontal field, rad'
complete -c caldeor-cli -n "$view" -s q -l quiet -d 'Show no progress line'
