// Linked into the test programs whose death tests fork after SDL has started its threads:
// the leak check at such a child's exit can crash, so these programs skip it.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
