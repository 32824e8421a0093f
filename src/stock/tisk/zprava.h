#pragma once
// Mail body templates: the text of a file the installation edits (HTML with
// placeholders such as "##ODBERATEL##"), which the callers fill in.
#include <QString>

namespace stock {

// `zprava` becomes the file's lines joined by CR LF, with a final line
// break; empty when the file does not exist. The file is read as UTF-8 when
// the login's mail character set (TH002.SMTP_charset) is "UTF-8" in any case,
// else in the ANSI code page (CP1250). A file that exists but cannot be read
// throws std::runtime_error.
void NaplnZpravu(QString& zprava, const QString& fname);

} // namespace stock
