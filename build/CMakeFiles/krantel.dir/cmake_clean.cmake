file(REMOVE_RECURSE
  "CMakeFiles/krantel.dir/app/main.cpp.o"
  "CMakeFiles/krantel.dir/app/main.cpp.o.d"
  "krantel"
  "krantel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/krantel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
