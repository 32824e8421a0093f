#include "admin/poznamkaciselniku.h"
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>
#include "books/formhc0.h"

PoznamkaCiselniku::PoznamkaCiselniku(TFormHC0* okno, const QString& titulek, const QString& tabulka, const QString& sloupec)
    : QGroupBox(titulek, okno), okno_(okno), tabulka_(tabulka), sloupec_(sloupec)
{
    auto* l = new QVBoxLayout(this);
    DBMemo = new QPlainTextEdit(this);
    DBMemo->setObjectName(QStringLiteral("DBMemo_") + sloupec);
    l->addWidget(DBMemo);
    hide();
    if (auto* levy = qobject_cast<QVBoxLayout*>(okno->CRDBGrid1->parentWidget()->layout())) levy->addWidget(this);
    connect(okno->model, &MemTableModel::currentRowChanged, this, [this](int) { Obnov(); });
    connect(DBMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (ukazuji_) return;
        // Outside edit mode the text is only shown: what was typed goes back.
        if (!okno_->RezimOprav() || !svuj() || okno_->DatCis.IsEmpty()) return Obnov();
        if (okno_->DatCis.state() == MemTable::State::Browse) okno_->DatCis.Edit();
        okno_->DatCis.FieldByName(sloupec_).setAsString(DBMemo->toPlainText());
    });
}

bool PoznamkaCiselniku::svuj() const
{
    return okno_->Tabulka.compare(tabulka_, Qt::CaseInsensitive) == 0 && okno_->DatCis.isActive()
           && okno_->DatCis.hasField(sloupec_);
}

void PoznamkaCiselniku::NastavSeznam(const QString& tabulka)
{
    setVisible(tabulka.compare(tabulka_, Qt::CaseInsensitive) == 0);
    Obnov();
}

void PoznamkaCiselniku::Obnov()
{
    ukazuji_ = true;
    DBMemo->setPlainText(svuj() && !okno_->DatCis.IsEmpty() ? okno_->DatCis.FieldByName(sloupec_).AsString() : QString());
    ukazuji_ = false;
}
