#pragma once

class QCoreApplication;

// The window program's command line, which takes no texts: --help and --version print and end the
// program with exit status 0; anything else ends it with a usage error and exit status 2.
void ReadCommandLine(const QCoreApplication& application);
