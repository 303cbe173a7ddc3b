file(REMOVE_RECURSE
  "CMakeFiles/krantel_tests.dir/screen_model_test.cpp.o"
  "CMakeFiles/krantel_tests.dir/screen_model_test.cpp.o.d"
  "CMakeFiles/krantel_tests.dir/screen_picture.cpp.o"
  "CMakeFiles/krantel_tests.dir/screen_picture.cpp.o.d"
  "krantel_tests"
  "krantel_tests.pdb"
  "krantel_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/krantel_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
