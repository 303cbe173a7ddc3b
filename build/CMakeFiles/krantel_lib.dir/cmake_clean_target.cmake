file(REMOVE_RECURSE
  "libkrantel_lib.a"
)
