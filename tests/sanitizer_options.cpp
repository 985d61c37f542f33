// The sanitizer build's settings for every test program (read by the
// sanitizers' run time; unused in other builds).
extern "C" {

// Leaks of the system's font library, which the offscreen platform loads,
// are not ours.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}
