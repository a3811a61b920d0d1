/*
 * Implements two modal-style pick lists that differ only in their source: each fills its own
 * client dataset when shown, binds it to the inherited grid and then lets TFrmListaEscolha finish
 * the showing. The caller sets tipo or exercicio before that moment, since FormShow reads it to
 * load the rows. Afterwards the picked row is read through the accessors, which share Atual.
 */
#include "registers/ui/FrmPesqTipos.h"

#include "foundation/core/DM.h"
#include "registers/core/TabelasTipos.h"

namespace {

// A closed or empty dataset has no current row to read, so the answer is an empty string rather
// than a field access.
QString Atual(TClientDataSet &ds, const char *campo) {
    if (!ds.Active() || ds.IsEmpty())
        return {};
    return ds.FieldByName(QString::fromLatin1(campo)).AsString();
}

} // namespace

TFrmPesqTipos::TFrmPesqTipos(QWidget *parent) : TFrmListaEscolha(QStringLiteral("  Tipos"), parent) {
    setObjectName(QStringLiteral("FrmPesqTipos"));
    setWindowTitle(QStringLiteral("Pesquisa Tipos"));
    CdsTipo.SetName(QStringLiteral("CdsTipo"));
}

QString TFrmPesqTipos::CdsTipocodigo() {
    return Atual(CdsTipo, "codigo");
}

// The table is loaded anew on each show, so the same window can serve another tipo if it is
// changed in between.
void TFrmPesqTipos::FormShow() {
    TTabelasTipos::Preencher(CdsTipo, tipo);
    LigarGrid(&CdsTipo, {{QStringLiteral("codigo"), QStringLiteral("Código")},
                         {QStringLiteral("descr"), QStringLiteral("Descrição")}});
    TFrmListaEscolha::FormShow();
}

TFrmLocRecFundeb::TFrmLocRecFundeb(QWidget *parent)
    : TFrmListaEscolha(QStringLiteral("   RECEITAS FUNDEB ZUV/GO"), parent) {
    setObjectName(QStringLiteral("FrmLocRecFundeb"));
    CdsRec.SetName(QStringLiteral("CdsRec"));
}

QString TFrmLocRecFundeb::CdsRecCODRE() {
    return Atual(CdsRec, "CODRE");
}

QString TFrmLocRecFundeb::CdsRecNOMRE() {
    return Atual(CdsRec, "NOMRE");
}

void TFrmLocRecFundeb::FormShow() {
    TDM::CaptionForm(this);
    TCatalogoDeducoes::Preencher(CdsRec, exercicio);
    // These are the columns offered to the user; CdsRecCODRE and CdsRecNOMRE read two of them from
    // the current row.
    LigarGrid(&CdsRec, {{QStringLiteral("CODRE"), QStringLiteral("Cód.Receita ZUV")},
                        {QStringLiteral("NOMRE"), QStringLiteral("Descrição")},
                        {QStringLiteral("TIPO"), QStringLiteral("Tipo")}});
    TFrmListaEscolha::FormShow();
}
