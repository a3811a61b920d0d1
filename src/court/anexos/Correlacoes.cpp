/*
 * Lets the user give units of measure and document models a court code picked from a numbered
 * list. formShow loads the entity's rows, selecionarCodZUV puts the chosen code in the current
 * row, and salvar sends what changed to the database and reports the outcome. Until then edits
 * stay in the query's change log, so showing the rows again drops them. The code is worked out
 * from the position in the list, so the order of the texts is data.
 */
#include "court/anexos/Correlacoes.h"

#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "platform/Errors.h"

TdmCorrelacaoBase::TdmCorrelacaoBase(TContextoAnexos ctx, const QString &sql, const QString &campoCodigo,
                                     QList<TColuna> colunas)
    : TBaseAnexos(std::move(ctx)), Dados(&Conn()), m_campo(campoCodigo), m_colunas(std::move(colunas)) {
    Dados.SetCachedUpdates(true);
    Dados.SetSQL(sql);
}

void TdmCorrelacaoBase::formShow() {
    Dados.Close();
    Dados.SetParam(QStringLiteral("DB"), m_ctx.Db);
    Dados.Open();
    // All fields are hidden first, so that a column in the SELECT but not in the list, such as DB,
    // stays out of view.
    for (int i = 0; i < Dados.FieldCount(); ++i)
        Dados.Fields(i).SetVisible(false);
    for (const TColuna &c : m_colunas) {
        TField f = Dados.FieldByName(QString::fromLatin1(c.Campo));
        f.SetVisible(true);
        f.SetReadOnly(c.SomenteLeitura);
        // Titulo may be empty but not null, as its first character is read here.
        if (*c.Titulo)
            f.SetDisplayLabel(QString::fromUtf8(c.Titulo));
        if (c.Largura > 0)
            f.SetDisplayWidth(c.Largura);
    }
}

void TdmCorrelacaoBase::selecionarCodZUV(int listBoxIndex) {
    if (!Dados.Active() || Dados.IsEmpty())
        return;
    Dados.Edit();
    // Row 0 stores "1" and row 6 stores "7". The index is not checked against the list, so it has
    // to be a row that exists.
    Dados.FieldByName(m_campo).SetValue(QString::number(listBoxIndex + 1));
    Dados.Post();
}

void TdmCorrelacaoBase::Gravar() {
    // A row still being edited is posted first, so that the last edit is in the change log when it
    // is counted and applied.
    if (Dados.State() == TDataSetState::dsEdit || Dados.State() == TDataSetState::dsInsert)
        Dados.Post();
    // Nothing changed means nothing sent and no error, so salvar still reports success.
    if (Dados.ChangeCount() > 0)
        Aplicar(Dados);
}

// SIGLA and DESCRICAO are only shown; TCEMT_COD is the one column the user may edit.
TdmCorrelacionaUniMedida::TdmCorrelacionaUniMedida(TContextoAnexos ctx)
    : TdmCorrelacaoBase(
          std::move(ctx),
          QStringLiteral("SELECT SIGLA, DESCRICAO, TCEMT_COD, DB\r\nFROM CADUNIMEDIDA WHERE DB = :DB"),
          QStringLiteral("TCEMT_COD"),
          {{"SIGLA", "", 0, true}, {"DESCRICAO", "", 0, true}, {"TCEMT_COD", "CÓD. ZUV (F2)", 0, false}}) {}

QStringList TdmCorrelacionaUniMedida::Unidades() {
    // The place of a text is its code: "hectare" is seventh, so it is shown as "7 - hectare" and
    // stored as "7". Inserting a text before the end would shift the codes after it, and rows
    // already saved would then point to another unit.
    static const char *const t[] = {"unidade",
                                    "porcentagem",
                                    "metro",
                                    "kilometro",
                                    "metro quadrado",
                                    "kilometro quadrado",
                                    "hectare",
                                    "metro cubico",
                                    "litro",
                                    "kilograma",
                                    "tonelada",
                                    "hora",
                                    "dia",
                                    "semana",
                                    "mês",
                                    "Caixa/Fardo/Pacote (desdobrar)"};
    QStringList r;
    int i = 0;
    for (const char *s : t)
        r << QStringLiteral("%1 - %2").arg(++i).arg(QString::fromUtf8(s));
    return r;
}

// Only EZuvError becomes a message here; other exceptions pass on to the caller.
void TdmCorrelacionaUniMedida::salvar() {
    try {
        Gravar();
        ExibeMensagem(QStringLiteral("Registros salvos com sucesso!"), TMsgDlgType::mtInformation, mbOK);
    } catch (const EZuvError &e) {
        ExibeMensagem(QStringLiteral("O seguinte erro ocorreu: ") + e.Message(), TMsgDlgType::mtError, mbOK);
    }
}

TdmTiposDocumento::TdmTiposDocumento(TContextoAnexos ctx)
    : TdmCorrelacaoBase(
          std::move(ctx),
          QStringLiteral("SELECT CODIGO, TITULO, CODIGO_TCE, DB from modelo_rtf WHERE DB = :DB"),
          QStringLiteral("CODIGO_TCE"),
          {{"CODIGO", "Código", 5, true}, {"TITULO", "Nome", 60, true}, {"CODIGO_TCE", "Cód. COLARE (F2)", 5, false}}) {}

QStringList TdmTiposDocumento::TiposDocumento() {
    // The sixth entry keeps its place although marked as not to be used, since taking it out would
    // turn "07 - Edital" into 06.
    static const char *const t[] = {
        "Ata única para sessão de abertura, habilitação e julgamento;",
        "Ata da sessão de abertura;",
        "Ata da sessão de habilitação;",
        "Ata da sessão de julgamento.",
        "Ata de registro de preços.",
        "Ata - Pregão Presencial (NÃO UTILIZAR)",
        "Edital",
        "Carta Convite",
        "Processo de Dispensa",
        "Termo de Adjudicação",
        "Termo de Homologação",
        "Registro de Preço",
        "Nota de Empenho",
        "Comprovante - Publicação Contrato",
        "Comprovante - Publicação Edital",
        "Comprovante - Publicação Ata",
        "Comprovante - Publicação Proc. Dispensa",
        "Comprovante - Publicação Aditamento Contrato",
        "Comprovante - Publicação Rescisão Contrato",
        "Comprovante - Publicação Adesão Reg. Preço",
        "Contrato",
        "Aditamento de contrato",
        "Rescisão de contrato",
        "Termo de Adesão",
        "Termo de Referência da adesão",
        "Termo de Referência originário (do órgão gerenciador)",
        "Ata de registro de preços (do órgão gerenciador)",
        "Comprovante - Publicação Termo de Adesão",
        "Comprovante - Publicação Termo de Referência da adesão",
        "Comprovante - Publicação Termo de Referência originário (do órgão gerenciador)",
        "Comprovante - Publicação Ata de registro de preços (do órgão gerenciador)",
        "Edital em partes",
        "Anexo em partes",
        "Homologação de Envio",
        "Homologação de Envio - Licitação Fase 2"};
    QStringList r;
    int i = 0;
    // The zero padding is for display only: selecionarCodZUV stores "7", not "07", for the seventh
    // text.
    for (const char *s : t)
        r << QStringLiteral("%1 - %2").arg(++i, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(s));
    return r;
}

void TdmTiposDocumento::salvar() {
    try {
        Gravar();
        ExibeMensagem(QStringLiteral("Registros salvo com sucesso!"), TMsgDlgType::mtInformation, mbOK);
    } catch (const EZuvError &e) {
        TrataErroBanco(e.Message());
        ExibeMensagem(QStringLiteral("Algo deu errado. Os registros não foram salvos.\r") + e.Message(),
                      TMsgDlgType::mtError, mbOK);
    }
}
