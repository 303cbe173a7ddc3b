
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/app/day_key.cpp" "CMakeFiles/krantel_lib.dir/app/day_key.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/app/day_key.cpp.o.d"
  "/work/main/app/program_run.cpp" "CMakeFiles/krantel_lib.dir/app/program_run.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/app/program_run.cpp.o.d"
  "/work/main/console/calendar.cpp" "CMakeFiles/krantel_lib.dir/console/calendar.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/calendar.cpp.o.d"
  "/work/main/console/command_line.cpp" "CMakeFiles/krantel_lib.dir/console/command_line.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/command_line.cpp.o.d"
  "/work/main/console/console.cpp" "CMakeFiles/krantel_lib.dir/console/console.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/console.cpp.o.d"
  "/work/main/console/cp437.cpp" "CMakeFiles/krantel_lib.dir/console/cp437.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/cp437.cpp.o.d"
  "/work/main/console/fd_output.cpp" "CMakeFiles/krantel_lib.dir/console/fd_output.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/fd_output.cpp.o.d"
  "/work/main/console/key_decoder.cpp" "CMakeFiles/krantel_lib.dir/console/key_decoder.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/key_decoder.cpp.o.d"
  "/work/main/console/plain_device.cpp" "CMakeFiles/krantel_lib.dir/console/plain_device.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/plain_device.cpp.o.d"
  "/work/main/console/render.cpp" "CMakeFiles/krantel_lib.dir/console/render.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/render.cpp.o.d"
  "/work/main/console/screen_model.cpp" "CMakeFiles/krantel_lib.dir/console/screen_model.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/screen_model.cpp.o.d"
  "/work/main/console/scripted_device.cpp" "CMakeFiles/krantel_lib.dir/console/scripted_device.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/scripted_device.cpp.o.d"
  "/work/main/console/signals.cpp" "CMakeFiles/krantel_lib.dir/console/signals.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/signals.cpp.o.d"
  "/work/main/console/terminal_device.cpp" "CMakeFiles/krantel_lib.dir/console/terminal_device.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/console/terminal_device.cpp.o.d"
  "/work/main/daypage/category_listing.cpp" "CMakeFiles/krantel_lib.dir/daypage/category_listing.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/daypage/category_listing.cpp.o.d"
  "/work/main/screens/animal_day.cpp" "CMakeFiles/krantel_lib.dir/screens/animal_day.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/screens/animal_day.cpp.o.d"
  "/work/main/screens/april_fool.cpp" "CMakeFiles/krantel_lib.dir/screens/april_fool.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/screens/april_fool.cpp.o.d"
  "/work/main/screens/banner.cpp" "CMakeFiles/krantel_lib.dir/screens/banner.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/screens/banner.cpp.o.d"
  "/work/main/screens/christmas_screen.cpp" "CMakeFiles/krantel_lib.dir/screens/christmas_screen.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/screens/christmas_screen.cpp.o.d"
  "/work/main/screens/greetings.cpp" "CMakeFiles/krantel_lib.dir/screens/greetings.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/screens/greetings.cpp.o.d"
  "/work/main/screens/heart_screen.cpp" "CMakeFiles/krantel_lib.dir/screens/heart_screen.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/screens/heart_screen.cpp.o.d"
  "/work/main/screens/help_screen.cpp" "CMakeFiles/krantel_lib.dir/screens/help_screen.cpp.o" "gcc" "CMakeFiles/krantel_lib.dir/screens/help_screen.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
