#include "file_sha.h"

#include <wx/file.h>
#include <wx/log.h>

#include <sys/types.h>
#include <sha2.h>

namespace {
constexpr size_t kBlockSize = 16384;
}

bool FileSHA(const wxString& path, char* digest)
{
    SHA2_CTX context;
    SHA256Init(&context);

    // A file that cannot be opened or read is the caller's to report: the
    // toolkit's own messages would add boxes of their own.
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;

    unsigned char block[kBlockSize];
    for (;;) {
        const ssize_t got = file.Read(block, sizeof block);
        if (got == wxInvalidOffset)
            return false;  // a read error is never fed to the digest as a length
        if (got == 0)
            break;
        SHA256Update(&context, block, static_cast<size_t>(got));
    }

    char text[kSHA256TextSize];
    SHA256End(&context, text);
    for (unsigned i = 0; i < kSHA256TextSize; ++i)
        digest[i] = text[i];
    return true;
}
