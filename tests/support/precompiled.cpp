// The anchor of the test programs' precompiled headers: each kind compiles them once here.
