// Balance file APC: the credits of the permanent assets as the user keeps them in the APC register (one
// stored document per exercise), and the reading of that document, which the balance sheet also uses.
#include "generation/writers/BalancoComum.h"

#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/db/FDConnection.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <any>

namespace {

QString NomeDocumentoAPC(const TDmArqsBase &g) {
    return QStringLiteral("APC") + g.Exerc + QStringLiteral(".XML");
}

// The register's fields that the APC file and the balance sheet read.
const char *const kCamposDocumentoAPC[] = {"codorgao",    "unidade",    "exercicio",    "tplancto",
                                           "vsaldoant",   "vinscricao", "vrecebimento", "vcancelamento",
                                           "vemcampacao", "vsaldo",     "especificacao"};

// Why `dados` is not a document of the register ("" when it is one): not a data packet, or a packet
// without one of the fields read.
QString DefeitoDocumentoAPC(const QByteArray &dados) {
    TClientDataSet prova;
    try {
        prova.LoadFromXml(dados);
    } catch (const std::exception &e) {
        return QString::fromStdString(e.what());
    }
    QStringList faltam;
    for (const char *campo : kCamposDocumentoAPC)
        if (!prova.FindField(QLatin1String(campo)))
            faltam << QLatin1String(campo);
    return faltam.isEmpty() ? QString()
                            : QStringLiteral("Campos ausentes: %1.").arg(faltam.join(QStringLiteral(", ")));
}

// A document of the register's name left in the output folder replaces the stored one only when it is
// the register's data packet and the user says so; it is then kept beside as "_IMPORTADO_" + name, so it
// is taken in once. A file that is not such a packet is left as it is and reported.
// The file is looked at once in a run: APC, and the balance sheet that REP and BLP build after it, all
// read the document the first look left in the store (the file is renamed only when the run's
// transaction commits), without asking again.
void ImportaDocumentoDaPasta(TDmArqsBase &g, const QString &nome) {
    const QFileInfo fi(QDir(g.PathTXT).filePath(nome));
    if (g.PathTXT.trimmed().isEmpty() || !fi.isFile())
        return;
    std::any &visto = g.DaExecucao(QStringLiteral("APC da pasta ") + nome);
    if (visto.has_value())
        return;
    visto = true;
    const QString caminho = QDir::toNativeSeparators(fi.absoluteFilePath());
    QFile f(fi.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(caminho));
    const QByteArray dados = f.readAll();
    f.close();
    const QString defeito = DefeitoDocumentoAPC(dados);
    if (!defeito.isEmpty()) {
        g.GravaLog(
            QStringLiteral("B.APC.IMPORTA"), QStringLiteral("Arquivo do Ativo Permanente APC inválido"),
            QStringLiteral("E"), g.Arq,
            QStringLiteral("O arquivo \"%1\" encontrado na pasta de geração não contém os dados do "
                           "Ativo Permanente APC e não foi importado.\r\n%2")
                .arg(caminho, defeito),
            QStringLiteral("Gere novamente o arquivo no menu Ativo Permanente APC ou retire-o da pasta "
                           "de geração."),
            0);
        return;
    }
    if (TDialogsFactory::Confirm(
            QStringLiteral("O arquivo \"%1\" foi encontrado na pasta de geração.\rDeseja importá-lo, "
                           "substituindo os dados do Ativo Permanente APC guardados no banco de dados?")
                .arg(caminho),
            1) != 6)
        return;
    TFDConnection &c = *g.Contexto().Conexao;
    const QString doc = TDM::NomeDocumento(nome);
    {
        TTransacaoEscopo tx(c);
        const QVariantMap p{{QStringLiteral("NOME"), doc}, {QStringLiteral("ARQUIVO"), dados}};
        if (c.ExecSQL(
                QStringLiteral("UPDATE XMLFORFILES SET ARQUIVO = :ARQUIVO, DATAHORA = CURRENT_TIMESTAMP "
                               "WHERE NOMEARQUIVO = :NOME"),
                p) == 0) {
            QVariantMap n = p;
            n.insert(QStringLiteral("PK"), c.ExecSQLScalar(QStringLiteral("EXECUTE PROCEDURE GEN_PK")));
            c.ExecSQL(
                QStringLiteral("INSERT INTO XMLFORFILES (DB, PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DATAHORA) "
                               "SELECT FIRST 1 DB, :PK, :NOME, :ARQUIVO, CURRENT_TIMESTAMP FROM CADCLI "
                               "ORDER BY DB"),
                n);
        }
        tx.Commit();
    }
    // inside the run's transaction the file is renamed only once the document is really stored
    c.WhenCommitted([caminho = fi.absoluteFilePath()] { TDM::MarcarImportado(caminho); });
    g.GravaLog(QStringLiteral("B.APC.IMPORTA"), QStringLiteral("Ativo Permanente APC importado"),
               QStringLiteral("A"), g.Arq,
               QStringLiteral("Os dados do Ativo Permanente APC foram substituídos pelos do arquivo \"%1\", "
                              "que passa a se chamar \"_IMPORTADO_%2\".")
                   .arg(caminho, nome),
               QString(), 0);
}

} // namespace

bool CarregaDocumentoAPC(TDmArqsBase &g, TClientDataSet &cds) {
    const QString nome = NomeDocumentoAPC(g);
    ImportaDocumentoDaPasta(g, nome);
    bool achou = false;
    QByteArray dados;
    g.Contexto().Conexao->ForEachRow(
        QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = :NOME"),
        {{QStringLiteral("NOME"), TDM::NomeDocumento(nome)}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &row) {
            if (!achou)
                dados = row.value(0).toByteArray();
            achou = true;
        });
    if (!achou)
        return false;
    cds.LoadFromXml(dados);
    return true;
}

void GeraBalancoAPC(TDmArqsBase &g) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("APC")), [&] {
        TClientDataSet doc;
        if (!CarregaDocumentoAPC(g, doc)) {
            ::MostraMensagem(
                QStringLiteral("Sem dados para geração do arquivo de Balanço APC.\r\rInforme os dados "
                               "manualmente no menu do lado esquerdo, Ativo Permanente APC "),
                TMsgDlgType::mtInformation, mbOK);
        } else {
            auto campo = [&](const char *nome) { return doc.FieldByName(QLatin1String(nome)).AsString(); };
            for (doc.First(); !doc.Eof(); doc.Next())
                TRegistroFixo(g)
                    .Anexa("N", QStringLiteral("10"), 2)
                    .Anexa("N", ZerosEsquerda(campo("codorgao").trimmed(), 2), 2, "codorgao")
                    .Anexa("N", ZerosEsquerda(campo("unidade").trimmed(), 2), 2, "unidade")
                    .Anexa("N", campo("exercicio"), 4, "exercicio")
                    .Anexa("S", campo("especificacao"), 200)
                    .Anexa("N", campo("tplancto"), 2, "tplancto")
                    .Anexa("V", campo("vsaldoant"), 13, "vsaldoant")
                    .Anexa("V", campo("vinscricao"), 13, "vinscricao")
                    .Anexa("V", campo("vrecebimento"), 13, "vrecebimento")
                    .Anexa("V", campo("vcancelamento"), 13, "vcancelamento")
                    .Anexa("V", campo("vemcampacao"), 13, "vemcampacao")
                    .Anexa("V", campo("vsaldo"), 13, "vsaldo")
                    .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                    .Grava();
        }
        g.FechaArquivo(288);
    });
}

namespace {

// The permanent credits of the chosen entities from the journal, by organ, unit, title and type; each
// account's values sum its permanent ("P") entries of the same entity. The "1156" accounts have no
// receipts: every other entry of theirs is an inscription or a cancellation. The sums of every account
// of the entities are made in one read of the journal (S) and matched to the accounts listed: each of
// them has its own entries there, so the inner join loses none.
QString SqlCreditosDoDiario(const QString &ents) {
    auto soma = [](const QString &expr, const QString &cond) {
        return QStringLiteral(
                   "SUM(CASE WHEN COALESCE(Z.ISF, ZP.IDENTIFICADOR_SUP_FINAN) = 'P' AND %2 THEN %1 END)")
            .arg(expr, cond);
    };
    const QString ie1156 =
        QStringLiteral("CASE WHEN Z.BALCO STARTING WITH '1156' THEN Z.IE NOT IN (0, 1, 2, 33, 34) "
                       "ELSE Z.IE NOT IN (0, 1, 2, 4, 33, 34) END");
    const QString saldo = QStringLiteral("COALESCE(Z.DEBIT, 0) - COALESCE(Z.CREDI, 0)");
    auto valor = [](const char *coluna) {
        return QStringLiteral("CAST(COALESCE(S.%1, 0) AS NUMERIC(14,2))").arg(QLatin1String(coluna));
    };
    return QStringLiteral(
               "WITH RECURSIVE TAB AS (SELECT A.UG, A.BALCO, COALESCE(TE.CODAUDESP, 0) AS CODORGAO, "
               "TE.COD_UNID AS CODUNIDADE, B.TITCO AS ESPECIFICACAO, "
               "CASE WHEN A.BALCO LIKE '1125%' OR A.BALCO LIKE '1211_04%' THEN '01' "
               "WHEN A.BALCO LIKE '1126%' OR A.BALCO LIKE '1211_05%' THEN '02' "
               "WHEN A.BALCO LIKE '1213%' THEN '03' ELSE '04' END AS TIPO "
               "FROM CONDIA_TCE A JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
               "JOIN TABEMPRESA TE ON TE.EMPRESA = A.UG "
               "WHERE A.UG IN (%1) AND A.IE <= 34 AND (A.BALCO LIKE '1125%' OR A.BALCO LIKE '1211_04%' "
               "OR A.BALCO LIKE '1126%' OR A.BALCO LIKE '1211_05%' OR A.BALCO LIKE '1213%' "
               "OR (A.BALCO LIKE '1%' AND COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) = 'P' "
               "AND A.BALCO NOT LIKE '123%')) "
               "GROUP BY 1, 2, 3, 4, 5, 6), "
               "S AS (SELECT Z.UG, Z.BALCO, %2 AS ANTERIOR, %3 AS INSCRICAO, %4 AS RECEBIMENTO, "
               "%5 AS CANCELAMENTO, %6 AS ATUAL FROM CONDIA_TCE Z "
               "JOIN CONPLA_TCE ZP ON ZP.BALCO = Z.BALCO AND ZP.DB = Z.DB WHERE Z.UG IN (%1) "
               "GROUP BY Z.UG, Z.BALCO), "
               "V AS (SELECT T.CODORGAO, T.CODUNIDADE, T.ESPECIFICACAO, T.TIPO, "
               "%7 AS SALDOANTERIOR, %8 AS VLINSCRICAO, "
               "CASE WHEN T.BALCO STARTING WITH '1156' THEN 0 ELSE %9 END AS VLRECEBIMENTO, ")
               .arg(ents, soma(saldo, QStringLiteral("Z.IE IN (0, 1, 2)")),
                    soma(QStringLiteral("COALESCE(Z.DEBIT, 0)"), ie1156),
                    soma(QStringLiteral("COALESCE(Z.CREDI, 0) - COALESCE(Z.DEBIT, 0)"),
                         QStringLiteral("Z.IE = 4")),
                    soma(QStringLiteral("COALESCE(Z.CREDI, 0)"), ie1156),
                    soma(saldo, QStringLiteral("Z.IE < 34")), valor("ANTERIOR"), valor("INSCRICAO"),
                    valor("RECEBIMENTO")) +
           QStringLiteral("%1 AS VLCANCELAMENTO, %2 AS VLSALDOATUAL FROM TAB T "
                          "JOIN S ON S.UG = T.UG AND S.BALCO = T.BALCO) "
                          "SELECT CODORGAO, CODUNIDADE, ESPECIFICACAO, TIPO, "
                          "CAST(SUM(SALDOANTERIOR) AS NUMERIC(14,2)) AS SALDOANTERIOR, "
                          "CAST(SUM(VLINSCRICAO) AS NUMERIC(14,2)) AS VLINSCRICAO, "
                          "CAST(SUM(VLRECEBIMENTO) AS NUMERIC(14,2)) AS VLRECEBIMENTO, "
                          "CAST(SUM(VLCANCELAMENTO) AS NUMERIC(14,2)) AS VLCANCELAMENTO, "
                          "CAST(SUM(VLSALDOATUAL) AS NUMERIC(14,2)) AS VLSALDOATUAL "
                          "FROM V GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4")
               .arg(valor("CANCELAMENTO"), valor("ATUAL"));
}

} // namespace

void GeraBalancoAPC(TDmArqsBase &g, const TOpcoesBalancoAPC &opcoes) {
    if (!opcoes.DoDiario) {
        GeraBalancoAPC(g);
        return;
    }
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("APC")), [&] {
        QVariantMap p;
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        AbreConsultaParams(g, SqlCreditosDoDiario(ents), p);
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            const Currency anterior = Valor(q, "SALDOANTERIOR");
            // a credit with an opening balance comes from the year before
            const QString exercicio = anterior != Currency() ? QString::number(g.Exerc.toInt() - 1) : g.Exerc;
            TRegistroFixo(g)
                .Anexa("N", QStringLiteral("10"), 2)
                .Anexa("N", ZerosEsquerda(Campo(q, "CODORGAO").trimmed(), 2), 2, "codorgao")
                .Anexa("N", ZerosEsquerda(Campo(q, "CODUNIDADE").trimmed(), 2), 2, "codunidade")
                .Anexa("N", exercicio, 4, "exercicio")
                .Anexa("S", Campo(q, "ESPECIFICACAO"), 200)
                .Anexa("N", Campo(q, "TIPO"), 2, "tipo")
                .Anexa("V", CurrToStr(anterior), 13, "saldoanterior")
                .Anexa("V", Campo(q, "VLINSCRICAO"), 13, "vlinscricao")
                .Anexa("V", Campo(q, "VLRECEBIMENTO"), 13, "vlrecebimento")
                .Anexa("V", Campo(q, "VLCANCELAMENTO"), 13, "vlcancelamento")
                .Anexa("V", QStringLiteral("0"), 13, "vlencampacao")
                .Anexa("V", Campo(q, "VLSALDOATUAL"), 13, "vlsaldoatual")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        }
        g.FechaArquivo(288);
    });
}
