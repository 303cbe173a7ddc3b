CMakeFiles/krantel_lib.dir/screens/christmas_screen.cpp.o: \
 /work/main/screens/christmas_screen.cpp /usr/include/stdc-predef.h \
 /work/main/screens/christmas_screen.h
