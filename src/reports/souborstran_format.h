#pragma once
// The page file's format alone, without rendering (see souborstran.h):
// the header, one page's enhanced metafile and the reading of the records.
#include <QByteArray>
#include <QString>
#include <vector>

class QIODevice;

// The header bytes for a document name.
QByteArray SplHlavicka(const QString& DocumentName);
// One page's enhanced metafile holding a recorded drawing of width × height units.
QByteArray ZabalStranuDoEmf(const QByteArray& kresba, int width, int height);
// The recorded drawing carried by one of our metafiles; false for a metafile
// that does not carry one (a foreign or damaged one).
bool VybalStranuZEmf(const QByteArray& emf, QByteArray& kresba);

// Reads a page file from the device's current position: the document name and
// the metafile of every page record. Never reads or allocates past what the
// device holds. True when the file was read to its end record (or its end);
// false at the first record that cannot be read, with the pages before it kept.
bool CtiSplZaznamy(QIODevice& AStream, QString& DocumentName, std::vector<QByteArray>& Metafiles);

