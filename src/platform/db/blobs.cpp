// Blobs of a query's parameters and fields, written and read in segments.
#include "platform/db/query_p.h"
#include <algorithm>

using namespace Firebird;

namespace db::detail {

// Values go out to a new blob and come back whole through bounded segments, both within the
// caller's attachment and transaction. createBlob fills `id`, which getBlob later takes to open
// the same blob. Empty data still creates a blob, with no segments.
void putBlob(IAttachment* att, ITransaction* tra, ISC_QUAD* id, const QByteArray& data, bool text, unsigned charSet)
{
    fb::Status st;
    // Text goes in as UTF-8 and the server turns it into the column's character set.
    const unsigned char bpbText[] = {isc_bpb_version1,
                                     isc_bpb_source_type, 1, 1, isc_bpb_source_interp, 1, 4,
                                     isc_bpb_target_type, 1, 1, isc_bpb_target_interp, 1,
                                     static_cast<unsigned char>(charSet)};
    // Binary data gets no parameter block, so no character set conversion is requested for it.
    IBlob* blob = att->createBlob(&st, tra, id, text ? sizeof bpbText : 0, text ? bpbText : nullptr);
    try {
        const char* p = data.constData();
        qsizetype left = data.size();
        while (left > 0) {
            // 70000 bytes go out as 32000, 32000 and 6000, each within a segment's 16-bit length.
            unsigned chunk = unsigned(std::min<qsizetype>(left, 32000));
            blob->putSegment(&st, chunk, p);
            p += chunk;
            left -= chunk;
        }
        blob->close(&st);
    } catch (...) {
        // A separate status keeps the cleanup apart from the error being rethrown.
        fb::Status st2;
        try { blob->cancel(&st2); } catch (const FbException&) { blob->release(); }
        throw;
    }
}

QByteArray getBlob(IAttachment* att, ITransaction* tra, ISC_QUAD id)
{
    fb::Status st;
    QByteArray out;
    IBlob* blob = att->openBlob(&st, tra, &id, 0, nullptr);
    try {
        char buf[32768];
        for (;;) {
            unsigned got = 0;
            int r = blob->getSegment(&st, sizeof buf, buf, &got);
            // RESULT_SEGMENT means the buffer filled before the segment ended; the next call
            // continues it, so longer segments are joined intact.
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) out.append(buf, got);
            else break;
        }
        blob->close(&st);
    } catch (...) {
        blob->release();
        throw;
    }
    return out;
}

} // namespace db::detail
