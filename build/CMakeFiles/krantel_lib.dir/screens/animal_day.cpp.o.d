CMakeFiles/krantel_lib.dir/screens/animal_day.cpp.o: \
 /work/main/screens/animal_day.cpp /usr/include/stdc-predef.h \
 /work/main/screens/animal_day.h
