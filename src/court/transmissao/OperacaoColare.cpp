/*
 * Implements the log and entity lists shared by the operation screens. The constructor defines the
 * fields of cdsLog from one table, IniciarLog opens it empty, and the callback from NovoCallback
 * leads each message a layout reports into Log, which appends a row. The entity lists come from a
 * repository opened on the context's connection.
 */
#include "court/transmissao/OperacaoColare.h"

#include "model/Repositorios.h"

#include <QPointer>

namespace {
struct TCampoLog {
    const char *Nome;
    int Tamanho;
};
// Log pairs its values with these entries by index, so a change of order here must be made in its
// valores array too.
constexpr TCampoLog kCamposLog[] = {
    {"TIPO", 1}, {"MSG_ERRO", 255}, {"SOLUCAO", 1000}, {"ARQUIVO", 100}, {"DETALHE_ERRO", 5000}};
} // namespace

TDMOperacaoColare::TDMOperacaoColare(QObject *parent, TContextoLayoutColare contexto)
    : QObject(parent), m_contexto(std::move(contexto)) {
    for (const auto &c : kCamposLog)
        cdsLog.FieldDefs().push_back({QString::fromLatin1(c.Nome), TFieldType::ftString, c.Tamanho});
}

void TDMOperacaoColare::IniciarLog() {
    if (cdsLog.Active())
        cdsLog.Close();
    cdsLog.CreateDataSet();
    cdsLog.EmptyDataSet();
}

TProcGenerica TDMOperacaoColare::NovoCallback() {
    QPointer<TDMOperacaoColare> self(this);
    return [self](const QString &Tipo, const QString &Msg, const QString &Detalhe, const QString &Solucao,
                  const QString &Arquivo) {
        if (self)
            self->Log(Tipo, Msg, Detalhe, Solucao, Arquivo);
    };
}

void TDMOperacaoColare::Log(const QString &Tipo, const QString &Msg, const QString &Detalhe,
                            const QString &Solucao, const QString &Arquivo) {
    // A message that arrives before an operation was prepared opens the log itself; later messages
    // add rows to it.
    if (!cdsLog.Active())
        IniciarLog();
    // Table order, not parameter order: Detalhe comes last here. The loop cuts each text to its
    // field size, so a Msg of 300 characters keeps its first 255.
    const QString valores[] = {Tipo, Msg, Solucao, Arquivo, Detalhe};
    cdsLog.Append();
    for (int i = 0; i < 5; ++i)
        cdsLog.FieldByName(QString::fromLatin1(kCamposLog[i].Nome))
            .SetAsString(valores[i].left(kCamposLog[i].Tamanho));
    cdsLog.Post();
}

QStringList TDMOperacaoColare::EntidadesPermitidas(const QString &CodigoUsuario) {
    QStringList itens, valores;
    auto repo = TQUVARepositorioFactory::EntidadeRepositorio(m_contexto.Conexao);
    repo->ListarEntidades(&itens, &valores, true, true, {}, true, CodigoUsuario);
    // Drops the code of the blank entry; Qt compares null and empty strings as equal, so both
    // forms go.
    valores.removeAll(QString());
    return valores;
}

void TDMOperacaoColare::PreencherComboEntidadesComValues(QStringList &Items, QStringList &Values,
                                                         const QString &CodigoUsuario,
                                                         bool ApenasEntidadesPermitidas) {
    Items.clear();
    Values.clear();
    auto repo = TQUVARepositorioFactory::EntidadeRepositorio(m_contexto.Conexao);
    repo->ListarEntidades(&Items, &Values, false, true, {}, ApenasEntidadesPermitidas, CodigoUsuario);
}
