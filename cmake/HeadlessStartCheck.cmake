# Starts the game headless twice against one fresh data folder: the first start creates the player
# record, the second keeps it; the services object starts up in its fixed order each time.
file(REMOVE_RECURSE ${DATA})

function(run_game out)
  execute_process(COMMAND ${PLATFORMER} --headless --frames 30 --data-dir ${DATA}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "platformer exited with ${rc}:\n${stderr}")
  endif()
  set(${out} "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

# Takes the log by variable name: a log line holding ';' would split a value passed as an argument.
function(expect_in_order textvar)
  set(text "${${textvar}}")
  set(from 0)
  foreach(line IN LISTS ARGN)
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "missing or out of order: \"${line}\"\n--- log ---\n${text}")
    endif()
    math(EXPR from "${from} + ${at}")
  endforeach()
endfunction()

set(STARTUP
  "GameServiceManager: registered the services object"
  "GameServiceManager: starting ads"
  "DevAdMediationSdk: InitializeSdk"
  "GameServiceManager: waiting for the player data"
  "GameDataManager: player record ready"
  "GameServiceManager: player data ready"
  "DevCloudDependencyCheck: CheckAndFixDependenciesAsync"
  "DevRemoteConfigSdk: FetchAsync"
  "DevAnalyticsSdk: SetAnalyticsCollectionEnabled true"
  "DevLocalNotifications: Initialize channels [DefaultChannel, ReminderChannel, GameChannel]"
  "DevLocalNotifications: ScheduleNotification id 2"
  "DevAnalyticsSdk: SetUserProperty day = 0")

run_game(first)
expect_in_order(first "GameServiceManager: waiting for the player data"
                "GameDataManager: first start, a new player record is created" "GameDataManager: player record ready")
expect_in_order(first ${STARTUP})
string(REGEX MATCH "player record ready \\(created [^)]*\\)" created "${first}")

run_game(second)
string(FIND "${second}" "first start, a new player record is created" again)
if(NOT again EQUAL -1)
  message(FATAL_ERROR "the second start created the record again:\n${second}")
endif()
expect_in_order(second ${STARTUP})
string(FIND "${second}" "${created}" same)
if(same EQUAL -1)
  message(FATAL_ERROR "the second start does not keep the first record (${created}):\n${second}")
endif()
