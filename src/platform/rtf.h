#pragma once
// The text of a document in Rich Text Format, as a reader sees it: the
// paragraphs and tabs kept, the markup (fonts, colours, styles, pictures and
// other destinations) left out, characters written as code-page bytes or
// Unicode escapes decoded. Bytes that are no RTF come back as text (UTF-8,
// else Windows-1250).
#include <QByteArray>
#include <QString>

namespace rtf {

QString text(const QByteArray& dokument);

} // namespace rtf
