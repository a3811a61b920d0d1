// Balance file APC: the credits of the permanent assets as the user keeps them in the APC register (one
// stored document per exercise), and the reading of that document, which the balance sheet also uses.
#include "generation/writers/BalancoComum.h"

#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/db/FDConnection.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/utils/Rotinas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
void ImportaDocumentoDaPasta(TDmArqsBase &g, const QString &nome) {
    const QFileInfo fi(QDir(g.PathTXT).filePath(nome));
    if (g.PathTXT.trimmed().isEmpty() || !fi.isFile())
        return;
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
                g.GravaLinha(
                    Junta({g.FormataCampo("N", QStringLiteral("10"), 2),
                           g.FormataCampo("N", ZerosEsquerda(campo("codorgao").trimmed(), 2), 2, "codorgao"),
                           g.FormataCampo("N", ZerosEsquerda(campo("unidade").trimmed(), 2), 2, "unidade"),
                           g.FormataCampo("N", campo("exercicio"), 4, "exercicio"),
                           g.FormataCampo("S", campo("especificacao"), 200),
                           g.FormataCampo("N", campo("tplancto"), 2, "tplancto"),
                           g.FormataCampo("V", campo("vsaldoant"), 13, "vsaldoant"),
                           g.FormataCampo("V", campo("vinscricao"), 13, "vinscricao"),
                           g.FormataCampo("V", campo("vrecebimento"), 13, "vrecebimento"),
                           g.FormataCampo("V", campo("vcancelamento"), 13, "vcancelamento"),
                           g.FormataCampo("V", campo("vemcampacao"), 13, "vemcampacao"),
                           g.FormataCampo("V", campo("vsaldo"), 13, "vsaldo"),
                           g.FormataCampo("N", QString::number(g.Seq), 6, "sequencial")}));
        }
        g.FechaArquivo(288);
    });
}
