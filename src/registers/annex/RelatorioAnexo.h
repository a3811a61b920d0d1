#pragma once
// The shape every annex report module shares: its own signature module, the queries on the main
// accounting connection (entity, month and dates always bound as parameters), the report definition
// with the common page header (logo, "ESTADO DE GOIÁS ", title, "Entidade:", "Mês:", page n of m),
// the signature block, and the modal preview proposing "Report.pdf" in the user's documents folder.
#include "foundation/core/DM.h"
#include "foundation/db/FDQuery.h"
#include "foundation/reporting/DataSetPipeline.h"
#include "platform/report/Report.h"
#include "registers/annex/AssinaturaRelatorios.h"

#include <QObject>
#include <functional>
#include <memory>

class TDMRelatorioAnexoGO : public QObject {
    Q_OBJECT
public:
    // `conexao`: the main accounting connection (default: the main data module's).
    explicit TDMRelatorioAnexoGO(QObject *parent = nullptr, TFDConnection *conexao = nullptr);
    ~TDMRelatorioAnexoGO() override;

    // Entidade: "code - name" as the entity list shows it; FiltroMes: "01" to "12". Prepares the
    // signatures and the header, runs the report's queries and prints to the preview (returns when it
    // is closed). Database errors reach the caller.
    virtual void Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) = 0;

    TReport &Relatorio() { return *m_relatorio; }
    TDMAssinaturaRelatorios &Assinaturas() { return *FDMAssinaturas; }

    // The number in front of " - " ("" when the text does not begin with one).
    static QString CodigoEntidade(const QString &Entidade);
    // Which revenue-code structure applies (the chart-of-accounts rules; a test may replace it).
    void SetUsaEstruturaPCASP2018(std::function<bool()> fn) { m_usaPCASP2018 = std::move(fn); }
    bool UsaEstruturaPCASP2018();
    // Edit mask of a revenue code (the chart-of-accounts rules'; without them, the mask of the
    // structure in use at the usual level of detail).
    QString MascaraReceita();
    // A code stored as digits only, shown in the edit mask ("1112500101" with "0000\.00\.0\.0\.00"
    // is "1112.50.0.1.01"); a code that already has its points, or more digits than the mask holds,
    // is shown as stored.
    static QString CodigoNaMascara(const QString &codigo, const QString &mascara);

    // Modules alive now (tests see that each request frees its own).
    static int Vivos();

protected:
    TFDConnection &Conexao() const { return *m_conexao; }
    // Exercise year (CADCLI.MEXER) and the client record's entity column value.
    QString Exercicio();
    TCadCli &CadCli();
    // " AND <alias>.DB = :DB" when the database has the entity structure, else "".
    QString FiltroDB(const QString &alias);
    // Parameters with DB (when it applies) and the given ones.
    QVariantMap Parametros(const QVariantMap &p);
    // Opens `q` on the SQL with bound parameters.
    void Abrir(TFDQuery &q, const QString &sql, const QVariantMap &params);
    QVariant Escalar(const QString &sql, const QVariantMap &params);
    // The first column of the first row as an exact amount (null and no row: 0).
    Currency EscalarMoeda(const QString &sql, const QVariantMap &params);

    // Steps 2 and 3 of every request: signatures of the entity, "Entidade:" and "Mês:" texts.
    void PrepararCabecalho(const QString &Entidade, const QString &FiltroMes);
    QString TextoMes(const QString &FiltroMes);
    // Bound values of a month's queries: EMPRESA (entity code), MES (1-12), ANO (exercise),
    // INICIO_ANO (1 January), INICIO and FIM (the month's first and last day).
    QVariantMap ParametrosMes(const QString &Entidade, const QString &FiltroMes);

    // A new report definition: page header with the common furniture and the given title; the
    // place of the page number shows "Página n de m" unless `dataHoraNoLugarDaPagina`.
    TReport &NovoRelatorio(const QString &titulo, bool dataHoraNoLugarDaPagina = false,
                           QPageSize::PageSizeId papel = QPageSize::A4,
                           QPageLayout::Orientation orientacao = QPageLayout::Portrait);
    // The common page header on a report of the module (NovoRelatorio's, or a section printed after it).
    struct TCabecalho {
        TReportStaticText *Entidade = nullptr, *Mes = nullptr, *Titulo = nullptr, *Estado = nullptr;
        TReportImage *Logo = nullptr;
    };
    TCabecalho Cabecalho(TReport &r, const QString &titulo, bool dataHoraNoLugarDaPagina = false);
    // Opens the logo and shows it (RelatorioBeforePrint).
    void RelatorioBeforePrint();
    void Imprimir();

    std::unique_ptr<TDMAssinaturaRelatorios> FDMAssinaturas;
    TReportStaticText *ppEntidade = nullptr;
    TReportStaticText *ppMes = nullptr;
    TReportStaticText *ppTitulo = nullptr;
    TReportStaticText *lblEstado = nullptr; // "ESTADO DE GOIÁS "
    TReportImage *ppDBImage2 = nullptr;
    TFDQuery qrLogo;
    std::shared_ptr<TReportDataSetPipeline> ppLogo;

private:
    TFDConnection *m_conexao;
    std::unique_ptr<TReport> m_relatorio;
    std::vector<TReportImage *> m_logos;
    std::function<bool()> m_usaPCASP2018;
    TCadCli m_cadCli;
    bool m_cadCliLido = false;
    QString m_exercicio;
    bool m_exercicioLido = false;
};

// A listing: one query into cdsRelatorio, one line per row, a total, an optional declaration and the
// signatures in the summary.
class TDMRelatorioListagemGO : public TDMRelatorioAnexoGO {
    Q_OBJECT
public:
    using TDMRelatorioAnexoGO::TDMRelatorioAnexoGO;
    void Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) override;

    TFDQuery cdsRelatorio;

protected:
    // The report's SQL for that entity code and month and its parameters (entity EMPRESA, month MES).
    virtual QString SqlRelatorio() = 0;
    // Columns, total and declaration, over ppRelatorio.
    virtual void MontarLayout(TReport &r) = 0;
    virtual QString Titulo() const = 0;
    virtual bool DataHoraNoLugarDaPagina() const { return false; }
    virtual QPageSize::PageSizeId Papel() const { return QPageSize::A4; }
    virtual QPageLayout::Orientation Orientacao() const { return QPageLayout::Portrait; }
    virtual void DepoisDeAbrir() {}

    struct TColuna {
        QString Titulo;
        QString Campo;
        double Largura;
        QString Formato;
        Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        bool Memo = false;
        // Caption printed once above the run of neighbouring columns that share it.
        QString Grupo = {};
        // The printed text of a value, in place of the format.
        std::function<QString(const QVariant &)> Formatador = {};
    };
    // Column header and detail from the columns; a summary with the caption and the sums of the
    // named fields under their columns, the declaration lines and the signature block.
    void MontarColunas(TReport &r, const QList<TColuna> &colunas, const QString &rotuloTotal,
                       const QStringList &camposSoma, const QStringList &declaracao = {});

    std::shared_ptr<TReportDataSetPipeline> ppRelatorio;
};
