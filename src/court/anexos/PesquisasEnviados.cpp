/*
 * Lists the pandemic sends and the rectification requests held in the database. Each data module
 * sets its SQL text once, in the constructor; its list method closes the query, binds the current
 * context and opens it again, and its filter method then works on the rows already loaded. The
 * rectification SQL is put together from a column list and a set of joins that must agree on the
 * aliases RET, ENT, LIC, CON, EMP and ADT.
 */
#include "court/anexos/PesquisasEnviados.h"

#include "model/ChaveTermoContrato.h"

// The position in this list is the index that filtrarSolicRetificacao receives, so reordering
// entries changes which layout a choice selects. Index 3, for instance, is ADESAO_REG_PREC.
const QList<TLayoutRetificavel> &LayoutsRetificaveis() {
    static const QList<TLayoutRetificavel> t{
        {"Licitação Fase 1", "LIC", "LICITACAOFASE1", "Licitação Fase 1"},
        {"Licitação Fase 2", "LIC", "LICITACAOFASE2", "Licitação Fase 2"},
        {"Dispensa e Inexig.", "LIC", "DISPENSA_INEXIG", "Dispensa e Inexigibilidade"},
        {"Adesão a Reg. Preço", "LIC", "ADESAO_REG_PREC", "Adesão a Registro de Preços"},
        {"Contrato Inicial", "LIC", "CONTRATO_INI", "Contrato inicial"},
        {"Contrato Aditivo", "LIC", "CONTRATO_ADT", "Contrato aditivo"},
        {"Contrato Rescisão", "LIC", "CONTRATO_RESC", "Contrato Rescisão"},
        {"Solic. de Retificação", "LIC", "RETIFICAHOMOLOG",
         "Solicitação de Retificação de Envio Homologado"}};
    return t;
}

QString ChaveAditamento(const QString &contrato, const QString &termo, const QDate &dtlan) {
    return ChaveTermoContrato(contrato, termo, dtlan);
}

// TABELA_QUVA is tested inside each ON, not in a WHERE, so a request whose record is not found
// still appears, with null columns. A request with 'CADLIC' and key '15' fills LIC from NUMLIC 15
// and leaves CON and EMP null. The numeric keys are cast because CHAVE_QUVA is compared as text,
// and DB keeps equal keys of other databases apart.
QString JuncoesRetificacao() {
    return QStringLiteral(
               " LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = RET.EMPRESA"
               " LEFT JOIN CADLIC LIC ON RET.TABELA_QUVA = 'CADLIC' AND CAST(LIC.NUMLIC AS VARCHAR(100)) = "
               "RET.CHAVE_QUVA"
               " AND LIC.DB = RET.DB"
               " LEFT JOIN CONTRATOS CON ON RET.TABELA_QUVA = 'CONTRATOS' AND CAST(CON.CODIGO AS "
               "VARCHAR(100)) = "
               "RET.CHAVE_QUVA AND CON.DB = RET.DB"
               " LEFT JOIN DESPES EMP ON RET.TABELA_QUVA = 'DESPES' AND CAST(EMP.PKEMP AS VARCHAR(100)) = "
               "RET.CHAVE_QUVA"
               " AND EMP.DB = RET.DB") +
           JuncaoTermoRetificacaoSql(QStringLiteral("RET"), QStringLiteral("ADT"));
}

// Joined texts are null when one part is null, so PROCESSOADMINISTRATIVO needs both the process
// and its year. Without a CONTRATONUM the contract number is the first four characters of CODIGO:
// "00122023" shows "0012".
QString ColunasRetificacao() {
    return QStringLiteral(
        "RET.ID, RET.SIGLA_PRESTACAO, RET.SIGLA_LAYOUT, RET.ID_COLARE, RET.DT_ENVIO, RET.MES_RETIF, "
        "RET.ANO_RETIF, "
        "RET.TIPO_RETIF, RET.MOTIVO_RETIF, RET.ID_COLARE_RETIF, RET.DT_ENVIO_RETIF, RET.RECIBO_ENVIO_RETIF "
        "AS RECIBO, "
        "ENT.EMPRESA, ENT.EMPRESA || ' - ' || ENT.NOME AS EMPRESANOME, LIC.NUMLIC, LIC.PROCLIC, "
        "LIC.PROCESSO || '/' || LIC.PROCESSO_ANO AS PROCESSOADMINISTRATIVO, CON.CODIGO AS CONTRATO, "
        "COALESCE(CON.CONTRATONUM, SUBSTRING(CON.CODIGO FROM 1 FOR 4)) AS NUMERO_CONTRATO, CON.DTASSI AS "
        "DATA_CONTRATO, EMP.PKEMP, EMP.NEMPG, EMP.DATAE AS DATA_EMPENHO, ADT.CONTRATO AS CONTRATO_ADT, "
        "ADT.TERMO, "
        "ADT.DTLAN AS DATA_TERMO");
}

TDMPesquisarDadosEnviados::TDMPesquisarDadosEnviados(TContextoAnexos ctx)
    : TBaseAnexos(std::move(ctx)), qryPesquisarRecDesCovid19(&Conn()) {
    // Rows with a null IDCOLARE are left out, so only sends that carry a court id are listed.
    qryPesquisarRecDesCovid19.SetSQL(QStringLiteral(
        "SELECT A.* FROM COLARE_DADOSENVIADOS A WHERE UPPER(A.ORIGEM) = 'ENVIO_RECEITAS_DESPESAS_COVID19' "
        "AND A.IDCOLARE IS NOT NULL AND A.ANO = :ANO AND A.CODAMBIENTEENVIO = :AMBIENTE AND A.DB = :DB"));
}

// Parameters are bound at each call, so a change of exercise, environment or database shows only
// after listing again.
void TDMPesquisarDadosEnviados::listarRecDesCovid19() {
    auto &q = qryPesquisarRecDesCovid19;
    q.Close();
    q.SetParam(QStringLiteral("ANO"), m_ctx.Exercicio);
    q.SetParam(QStringLiteral("AMBIENTE"), m_ctx.Ambiente);
    q.SetParam(QStringLiteral("DB"), m_ctx.Db);
    q.Open();
}

// Empties the filter text with filtering switched off, and switches it on again only if the query
// is open.
void TDMPesquisarDadosEnviados::filtrarRecDesCovid19() {
    auto &q = qryPesquisarRecDesCovid19;
    q.SetFiltered(false);
    q.SetFilter(QString());
    if (q.Active())
        q.SetFiltered(true);
}

TDMPesquisarSolicRetificacao::TDMPesquisarSolicRetificacao(TContextoAnexos ctx)
    : TBaseAnexos(std::move(ctx)), qryPesquisarSolicRetificacao(&Conn()) {
    qryPesquisarSolicRetificacao.SetSQL(
        QStringLiteral("SELECT ") + ColunasRetificacao() + QStringLiteral(" FROM COLARE_RETIFICACOES RET") +
        JuncoesRetificacao() + QStringLiteral(" WHERE RET.DB = :DB ORDER BY RET.ID"));
}

void TDMPesquisarSolicRetificacao::listarSolicRetificacao() {
    auto &q = qryPesquisarSolicRetificacao;
    q.Close();
    q.SetParam(QStringLiteral("DB"), m_ctx.Db);
    q.Open();
}

// Index 1 gives SIGLA_PRESTACAO = 'LIC' AND SIGLA_LAYOUT = 'LICITACAOFASE2'; an index outside the
// list leaves the condition empty. The names carry no RET prefix because the filter acts on the
// result's columns.
void TDMPesquisarSolicRetificacao::filtrarSolicRetificacao(int indexTipoLayout) {
    auto &q = qryPesquisarSolicRetificacao;
    QString condicao;
    const auto &layouts = LayoutsRetificaveis();
    if (indexTipoLayout >= 0 && indexTipoLayout < layouts.size()) {
        const auto &l = layouts[indexTipoLayout];
        condicao = QStringLiteral(" SIGLA_PRESTACAO = '%1' AND SIGLA_LAYOUT = '%2' ")
                       .arg(QLatin1String(l.SiglaPrestacao), QLatin1String(l.SiglaLayout));
    }
    q.SetFiltered(false);
    if (q.Active()) {
        q.SetFilter(condicao);
        q.SetFiltered(true);
    } else {
        // With the query closed the filter is emptied and stays off, so an earlier choice does not
        // carry over to the next listing.
        q.SetFilter(QString());
    }
}
