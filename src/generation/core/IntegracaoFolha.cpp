// Court ids of payroll commitments, read from the payroll system's database (read only).
#include "generation/core/DmArqsBase.h"

namespace {

// The column names a lookup may ask for. BuscaIdsFolha refuses any other name before it joins the
// name into a filter text or reads the field, and both SELECTs below alias their ids to these
// names, so a change here must be made in both of them too.
const QStringList kColunasFolha = {
    QStringLiteral("IDFOLHAPAGAMENTOZUV"), QStringLiteral("RECIBOFOLHAPAGAMENTOZUV"),
    QStringLiteral("IDEXECUCAOORCAMENTARIAZUV"), QStringLiteral("RECIBOEXECUCAOORCAMENTARIAZUV")};

const QString kIndiceManual = QStringLiteral("QUVA_EMPRESA;NUMEROEMPENHO;ANO;MES");
// MESPG is the month as two-character text made by LPAD ("03"), so its key is passed as trimmed
// text, while the MES key goes through ValorId and becomes the number 3.
const QString kIndiceManualPagamento = QStringLiteral("QUVA_EMPRESA;NUMEROEMPENHO;ANO;MESPG");
// The manual commitments by month alone (FolhaSoNoModoDaEntidade).
const QString kIndiceManualMes = QStringLiteral("QUVA_EMPRESA;NUMEROEMPENHO;MES");
const QString kIndiceManualMesPagamento = QStringLiteral("QUVA_EMPRESA;NUMEROEMPENHO;MESPG");
// The manual commitments by company and number alone (FolhaManualSemMes).
const QString kIndiceManualNumero = QStringLiteral("QUVA_EMPRESA;NUMEROEMPENHO");

// Control ids are looked up in batches of bound parameters: no limit on how many a database holds.
constexpr int kLoteIds = 500;

// The budget execution may match the month of the payroll reference or the month of its payment
// date, so one control id can give several rows. It is also a left join: a row can hold the
// payroll id and still have null execution columns.
const QString kSqlAutomatico = QStringLiteral(
    "SELECT DISTINCT C.ID, B.ID_TCEGO AS IDFOLHAPAGAMENTOZUV, B.RECIBO_TCEGO AS RECIBOFOLHAPAGAMENTOZUV, "
    "EX.ID_TCEGO AS IDEXECUCAOORCAMENTARIAZUV, EX.RECIBO_TCEGO AS RECIBOEXECUCAOORCAMENTARIAZUV "
    "FROM TasmorEMPENHOS_CTRL C "
    "JOIN REFERENCIA R ON R.EMPRESA = C.EMPRESA AND R.CODIGO = C.REFERENCIA "
    "JOIN BASES B ON B.EMPRESA = C.EMPRESA AND B.REFERENCIA = C.REFERENCIA "
    "LEFT JOIN TasmorGO_EXECUCAOORCAMENTARIA EX ON EX.EMPRESA = C.EMPRESA AND "
    "((EX.MES = R.MES AND EX.ANO = R.ANO) OR "
    "(EX.MES = EXTRACT(MONTH FROM R.DTPAGTO) AND EX.ANO = EXTRACT(YEAR FROM R.DTPAGTO))) "
    "WHERE C.ID IN (%1)");

// EXC is left joined, but the inner join to REFERENCIA compares with its columns, so a commitment
// with no execution drops out. MESPG is the month of the earliest payment order and is null when
// there is none. The text ends with a blank so that kSoComFolha can be appended.
const QString kSqlManual = QStringLiteral(
    "SELECT DISTINCT E.QUVA_EMPRESA, SE.NUMEROEMPENHO, B.ID_TCEGO AS IDFOLHAPAGAMENTOZUV, "
    "B.RECIBO_TCEGO AS RECIBOFOLHAPAGAMENTOZUV, EXC.ID_TCEGO AS IDEXECUCAOORCAMENTARIAZUV, "
    "EXC.RECIBO_TCEGO AS RECIBOEXECUCAOORCAMENTARIAZUV, R.ANO, R.MES, "
    "(SELECT LPAD(EXTRACT(MONTH FROM MIN(OP.DATAPAGAMENTO)), 2, '0') FROM TasmorGO_ORDEMPAGAMENTO OP "
    "WHERE OP.ID_EMPENHO = SE.ID_EMPENHO) AS MESPG "
    "FROM TasmorGO_EMPENHO SE "
    "LEFT JOIN TasmorGO_EXECUCAOORCAMENTARIA EXC ON EXC.ID_EXECUCAOORCAMENTARIA = SE.ID_EXECUCAOORCAMENTARIA "
    "JOIN REFERENCIA R ON R.EMPRESA = EXC.EMPRESA AND R.CODIGO = EXC.REFERENCIA "
    "JOIN BASES B ON B.EMPRESA = R.EMPRESA AND B.REFERENCIA = R.CODIGO "
    "LEFT JOIN EMPRESA E ON E.CODIGO = EXC.EMPRESA ");
// Every manual commitment with a payroll id (the lookup that matches by month alone keeps every row and
// passes over those whose asked column is empty).
const QString kSoComFolha = QStringLiteral("WHERE B.ID_TCEGO IS NOT NULL");

QString MensagemDe(const std::exception &e) {
    if (auto *z = dynamic_cast<const EZuvError *>(&e))
        return z->Message();
    return QString::fromLocal8Bit(e.what());
}

// Gives a key value as a number when the whole trimmed text is an integer, otherwise as the
// trimmed text: "0123" becomes 123, "12/A" stays text. An empty text gives an empty text, not a
// null.
QVariant ValorId(const QString &texto) {
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(texto.trimmed());
}

} // namespace

// Runs once per run, from Executa, before the writers. It fills two maps by entity code, the
// manual-search flag and the company text of the payroll system, which BuscaIdsFolha then reads.
// Both are emptied first, so a run without the payroll connection doesn't inherit the entities of
// the run before.
void TDmArqsBase::CarregaIntegracaoFolha() {
    temIntegracaoTasmor = false;
    listaEntidade_EmpenhoFolhaManual.clear();
    listaEntidadeQUVA_Tasmor.clear();
    try {
        TFDConnection *tasmor = m_ctx.ConexaoTasmor ? m_ctx.ConexaoTasmor() : nullptr;
        if (!tasmor)
            return;
        // Closing drops the rows an earlier run loaded. BuscaIdsFolha loads its two datasets again
        // when it finds them inactive.
        for (TFDQuery *q : {cdsTasmor_Aux, cdsTasmor_EmpAutomatico, cdsTasmor_EmpManual}) {
            q->Close();
            q->SetConnection(tasmor);
        }
        cdsTasmor_Aux->SetSQL(QStringLiteral(
            "SELECT E.QUVA_EMPRESA, COALESCE(TasmorGO.BUSCAREMPENHOMANUALQUVA,'N') AS "
            "BUSCAREMPENHOMANUALQUVA "
            "FROM EMPRESA E LEFT JOIN TasmorGO_EMPRESA TasmorGO ON TasmorGO.EMPRESA =E.CODIGO"));
        cdsTasmor_Aux->Open();
        temIntegracaoTasmor = true;
        for (cdsTasmor_Aux->First(); !cdsTasmor_Aux->Eof(); cdsTasmor_Aux->Next()) {
            const QString quva = cdsTasmor_Aux->FieldByName(QStringLiteral("QUVA_EMPRESA")).AsString();
            const QString flag =
                cdsTasmor_Aux->FieldByName(QStringLiteral("BUSCAREMPENHOMANUALQUVA")).AsString();
            // One payroll company may stand for several entities: "1, 2" gives the keys "1" and
            // "2", each with the whole text "1, 2" as its company. The text is kept whole because
            // the manual query returns QUVA_EMPRESA unsplit and the search compares with that.
            if (quva.contains(u',')) {
                for (const QString &peca : quva.split(u',')) {
                    listaEntidade_EmpenhoFolhaManual.insert(peca.trimmed(), flag);
                    listaEntidadeQUVA_Tasmor.insert(peca.trimmed(), quva);
                }
            } else {
                listaEntidade_EmpenhoFolhaManual.insert(quva, flag);
                listaEntidadeQUVA_Tasmor.insert(quva, quva);
            }
        }
        cdsTasmor_Aux->Close();
    } catch (const std::exception &) {
        // The payroll database is optional: without it the payroll lookups are simply skipped.
    }
}

// Looks first for the automatic commitment by its control id, then for the manual one by company,
// number and period. The datasets are loaded by the first call that needs them and serve the later
// ones. An empty result means that no id was found or that the lookup failed and was logged.
QString TDmArqsBase::BuscaIdsFolha(const QString &entidade, const QString &nroEmpenho,
                                   const QString &folhaCtrlId, const QString &coluna,
                                   const QString &exercicio, const QString &mes) {
    QString resultado;
    try {
        if (!kColunasFolha.contains(coluna))
            throw EZuvError(
                QStringLiteral("Coluna de integração da folha desconhecida: \"%1\".").arg(coluna));
        const bool soNoModo = m_perfil.FolhaSoNoModoDaEntidade;
        QString empresa = listaEntidadeQUVA_Tasmor.value(entidade);
        // With FolhaSoNoModoDaEntidade an unmapped entity keeps a blank company and so finds no
        // manual commitment; otherwise its own code serves as the company.
        if (empresa.trimmed().isEmpty() && !soNoModo)
            empresa = entidade;
        // An entity that is not in the map counts as "N", the same default the company query gives
        // to a null flag.
        QString flag = listaEntidade_EmpenhoFolhaManual.value(entidade);
        if (flag.trimmed().isEmpty())
            flag = QStringLiteral("N");

        if (flag == u"N") {
            if (!cdsTasmor_EmpAutomatico->Active()) {
                QVariantList ids;
                m_ctx.Conexao->ForEachRow(
                    QStringLiteral(
                        "SELECT DISTINCT FOLHA_CTRL_ID FROM DESPES WHERE FOLHA_CTRL_ID IS NOT NULL"),
                    {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { ids << r[0]; });
                if (!ids.isEmpty()) {
                    TFDConnection *tasmor = cdsTasmor_EmpAutomatico->Connection();
                    if (!tasmor)
                        throw EZuvError(
                            QStringLiteral("A conexão com a base de dados do Tasmor não foi aberta."));
                    cdsTasmor_EmpAutomatico->Close();
                    QList<TFieldDef> defs;
                    QVector<QVector<QVariant>> linhas;
                    // With 1200 ids the batches hold 500, 500 and 200. Parameter names restart at
                    // ID0 in each batch, since each has its own parameter map.
                    for (int i = 0; i < ids.size(); i += kLoteIds) {
                        QVariantMap params;
                        QStringList marcas;
                        for (int j = i; j < qMin(i + kLoteIds, int(ids.size())); ++j) {
                            const QString n = QStringLiteral("ID%1").arg(j - i);
                            params.insert(n, ids[j]);
                            marcas << u':' + n;
                        }
                        tasmor->ForEachRow(
                            kSqlAutomatico.arg(marcas.join(QStringLiteral(", "))), params,
                            [&](const QList<TDbColumn> &cols) {
                                // The batches share one SELECT, so the column definitions are
                                // taken once, from the first batch that reports them.
                                if (defs.isEmpty())
                                    for (const TDbColumn &c : cols) {
                                        TFieldDef d = c.Def;
                                        d.Name = c.Name;
                                        defs << d;
                                    }
                            },
                            [&](QVector<QVariant> &r) { linhas.append(r); });
                    }
                    // The rows come from several queries, so the dataset is filled by hand instead
                    // of being opened with its own SQL. The index on ID serves the Locate below.
                    cdsTasmor_EmpAutomatico->BeginLoad(defs);
                    for (auto &l : linhas)
                        cdsTasmor_EmpAutomatico->AppendLoadedRow(std::move(l));
                    cdsTasmor_EmpAutomatico->EndLoad();
                    cdsTasmor_EmpAutomatico->SetIndexFieldNames(QStringLiteral("ID"));
                }
            }
            // Still inactive when no expense has a control id; there is then nothing to search.
            if (cdsTasmor_EmpAutomatico->Active()) {
                // Set again on each call because the asked column changes. Without it, Locate
                // could stop at a row of the same control id whose asked column is null while
                // another row holds the value.
                cdsTasmor_EmpAutomatico->SetFilter(coluna + QStringLiteral(" IS NOT NULL "));
                cdsTasmor_EmpAutomatico->SetFiltered(true);
                if (cdsTasmor_EmpAutomatico->Locate(QStringLiteral("ID"), ValorId(folhaCtrlId)))
                    resultado = cdsTasmor_EmpAutomatico->FieldByName(coluna).AsString();
            }
        }

        // In this mode the flag picks a single source: "N" uses the automatic lookup alone,
        // another value the manual one alone. Outside it, the manual search also follows an
        // automatic lookup that found nothing, whatever the flag.
        if (soNoModo) {
            if (flag != u"N")
                resultado = BuscaFolhaManualDoMes(empresa, nroEmpenho, coluna, mes);
        } else if (resultado.isEmpty()) {
            if (!cdsTasmor_EmpManual->Active()) {
                cdsTasmor_EmpManual->Close();
                cdsTasmor_EmpManual->SetSQL(kSqlManual + kSoComFolha);
                cdsTasmor_EmpManual->Open();
                cdsTasmor_EmpManual->SetIndexFieldNames(kIndiceManual);
            }
            if (!empresa.trimmed().isEmpty()) {
                const QVariantList chave = {empresa, ValorId(nroEmpenho), ValorId(exercicio), ValorId(mes)};
                if (cdsTasmor_EmpManual->Locate(kIndiceManual, chave)) {
                    resultado = cdsTasmor_EmpManual->FieldByName(coluna).AsString();
                } else {
                    // No row for the reference month: the search is repeated by the month of the
                    // first payment. The index must follow the key fields, and it is put back
                    // afterwards because the next call starts with kIndiceManual.
                    cdsTasmor_EmpManual->SetIndexFieldNames(kIndiceManualPagamento);
                    const QVariantList chavePg = {empresa, ValorId(nroEmpenho), ValorId(exercicio),
                                                  mes.trimmed()};
                    if (cdsTasmor_EmpManual->Locate(kIndiceManualPagamento, chavePg))
                        resultado = cdsTasmor_EmpManual->FieldByName(coluna).AsString();
                    cdsTasmor_EmpManual->SetIndexFieldNames(kIndiceManual);
                }
            }
        }
    } catch (const std::exception &e) {
        // A payroll failure doesn't stop the file being written: it becomes an error entry under
        // the current file and sequence, and the caller gets its result as if no id had been
        // found.
        GravaLog(QStringLiteral("Conexão Tasmor"),
                 QStringLiteral("Erro ao tentar conectar com a base de dados do Tasmor"), QStringLiteral("E"),
                 Arq,
                 QStringLiteral(
                     "Ocorreu algum erro ao tentar conectar com a base de dados do Tasmor para obter dados "
                     "dos envios de Folha de Pagamento ao COLARE.\r\n\r\nErro: ") +
                     MensagemDe(e),
                 QStringLiteral(
                     "Verifique se a integração com o Tasmor está configurada corretamente e, se estiver, "
                     "contate o suporte."),
                 Seq);
    }
    return resultado;
}

QString TDmArqsBase::BuscaIdsFolha(const QString &entidade, const QString &nroEmpenho,
                                   const QString &folhaCtrlId, const QString &coluna, const QString &mes) {
    // The year matters only to the manual search made outside FolhaSoNoModoDaEntidade. With that
    // profile option set, BuscaFolhaManualDoMes takes no year and the empty one passed here has no
    // effect.
    return BuscaIdsFolha(entidade, nroEmpenho, folhaCtrlId, coluna, QString(), mes);
}

// The manual search by month, or by number alone under FolhaManualSemMes. It is called inside the
// try of BuscaIdsFolha, so an exception raised here is logged there.
QString TDmArqsBase::BuscaFolhaManualDoMes(const QString &empresa, const QString &nroEmpenho,
                                           const QString &coluna, const QString &mes) {
    if (!cdsTasmor_EmpManual->Active()) {
        cdsTasmor_EmpManual->Close();
        cdsTasmor_EmpManual->SetFilterPredicate({});
        cdsTasmor_EmpManual->SetFiltered(false);
        // Opened without kSoComFolha, so rows that hold only an execution id are loaded too; the
        // predicate below then picks by the asked column.
        cdsTasmor_EmpManual->SetSQL(kSqlManual);
        cdsTasmor_EmpManual->Open();
        cdsTasmor_EmpManual->SetIndexFieldNames(m_perfil.FolhaManualSemMes ? kIndiceManualNumero
                                                                          : kIndiceManualMes);
    }
    // only the rows that hold the asked id
    cdsTasmor_EmpManual->SetFilterPredicate(
        [coluna](TClientDataSet &d) { return !d.FieldByName(coluna).IsNull(); });
    // The predicate stays on the dataset after this call, which is why it holds its own copy of
    // the column name. Each call replaces it, as the next may ask for another column.
    cdsTasmor_EmpManual->SetFiltered(true);
    // a payroll company left blank stands for no commitment of the payroll system
    if (empresa.trimmed().isEmpty())
        return QString();
    // Without the month in the key, a commitment that has rows in several months is answered by
    // the one Locate reaches.
    if (m_perfil.FolhaManualSemMes)
        return cdsTasmor_EmpManual->Locate(kIndiceManualNumero, {empresa, ValorId(nroEmpenho)})
                   ? cdsTasmor_EmpManual->FieldByName(coluna).AsString()
                   : QString();
    // by the month of the payroll's reference, else by the month of the commitment's first payment
    if (cdsTasmor_EmpManual->Locate(kIndiceManualMes, {empresa, ValorId(nroEmpenho), ValorId(mes)}))
        return cdsTasmor_EmpManual->FieldByName(coluna).AsString();
    QString resultado;
    cdsTasmor_EmpManual->SetIndexFieldNames(kIndiceManualMesPagamento);
    if (cdsTasmor_EmpManual->Locate(kIndiceManualMesPagamento, {empresa, ValorId(nroEmpenho), mes.trimmed()}))
        resultado = cdsTasmor_EmpManual->FieldByName(coluna).AsString();
    // Put back whether or not the payment month matched, since the next call searches by
    // kIndiceManualMes first.
    cdsTasmor_EmpManual->SetIndexFieldNames(kIndiceManualMes);
    return resultado;
}

// With FolhaRelidaPorArquivo, closing the datasets makes the next lookup read the payroll database
// again. The entity maps and temIntegracaoTasmor stay as they were loaded for the run.
void TDmArqsBase::FechaConsultasFolha() {
    // read once per run: the next run's CarregaIntegracaoFolha closes them
    if (!m_perfil.FolhaRelidaPorArquivo)
        return;
    for (TFDQuery *q : {cdsTasmor_Aux, cdsTasmor_EmpAutomatico, cdsTasmor_EmpManual})
        if (q->Active())
            q->Close();
}
