/*
 * Gives the attachment modules their common ground: which entities the login may see, SQL
 * conditions with bound values, saving a query's change log, and reading PDFs and typed dates. The
 * condition builders return SQL text and add the values to the caller's map, so text and map have
 * to reach the same query. Refusals while applying changes or loading a PDF are raised as
 * EZuvError.
 */
#include "court/anexos/ContextoAnexos.h"

#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/db/TransacaoEscopo.h"
#include "model/Repositorios.h"
#include "platform/Errors.h"

#include <QFile>

// The base is built first, so the connection is read before ctx is moved into the member.
TBaseAnexos::TBaseAnexos(TContextoAnexos ctx) : TRepositorioBase(ctx.Conexao), m_ctx(std::move(ctx)) {}

QStringList TBaseAnexos::EntidadesPermitidas() const {
    QStringList itens, valores;
    // Incorporated entities keep their records: they stay visible to the searches.
    TQUVARepositorioFactory::EntidadeRepositorio(&Conexao())
        ->ListarEntidades(&itens, &valores, true, false, {}, true, m_ctx.Login);
    valores.removeAll(QString());
    return valores;
}

void TBaseAnexos::ListarEntidades(QStringList &itens, QStringList &valores) const {
    itens.clear();
    valores.clear();
    QStringList brutos, codigos;
    TQUVARepositorioFactory::EntidadeRepositorio(&Conexao())
        ->ListarEntidades(&brutos, &codigos, false, false, {}, true, m_ctx.Login);
    for (int i = 0; i < codigos.size(); ++i) {
        if (codigos[i].isEmpty())
            continue;
        const QString nome = brutos[i].mid(brutos[i].indexOf(QStringLiteral(" - ")) + 3);
        // Code 12 listed as "12 - Prefeitura" becomes "0012 - Prefeitura", while valores keeps the
        // code as it came, at the same position.
        itens << QStringLiteral("%1 - %2").arg(codigos[i].toInt(), 4, 10, QLatin1Char('0')).arg(nome);
        valores << codigos[i];
    }
}

void TBaseAnexos::Aplicar(TFDQuery &q) const {
    const QString recusa = AplicarEmTransacao(q);
    if (!recusa.isEmpty())
        throw EZuvError(recusa);
}

QString TBaseAnexos::CondicaoEntidades(const QString &coluna, const QString &prefixo,
                                       QVariantMap &params) const {
    const QStringList entidades = EntidadesPermitidas();
    // With no entity the condition must match no row: leaving it out would show every entity's
    // records, and an empty IN () is not valid SQL.
    if (entidades.isEmpty())
        return QStringLiteral(" 1 = 0 ");
    QStringList nomes;
    for (int i = 0; i < entidades.size(); ++i) {
        // Prefix E with entities 1 and 3 gives " COL IN (:E0, :E1) " with E0 = 1 and E1 = 3.
        // Conditions sharing one map need different prefixes, or the later insert overwrites the
        // earlier value.
        const QString p = prefixo + QString::number(i);
        nomes << QLatin1Char(':') + p;
        params.insert(p, entidades[i].toInt());
    }
    return QStringLiteral(" %1 IN (%2) ").arg(coluna, nomes.join(QStringLiteral(", ")));
}

bool EhArquivoPDF(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than five bytes fails the comparison, and one that cannot be opened has
    // already given false, so false does not tell the two cases apart.
    return f.read(5) == QByteArrayLiteral("%PDF-");
}

QString AvisoNaoPdf(const QString &rotulo) {
    return QStringLiteral("O arquivo selecionado (%1) não é um PDF.\r\n\r\nSelecione um arquivo PDF.")
        .arg(rotulo);
}

QByteArray LerArquivoPDF(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EZuvError(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, f.errorString()));
    QByteArray conteudo = f.readAll();
    if (!conteudo.startsWith(QByteArrayLiteral("%PDF-")))
        throw EZuvError(QStringLiteral("O arquivo %1 não é um PDF.").arg(caminho));
    return conteudo;
}

QString FiltroLikeParametros(const QString &campo, const QString &texto, const QString &prefixo,
                             QVariantMap &params) {
    const QStringList partes = texto.split(QLatin1Char(';'));
    QStringList condicoes;
    // "ana; silva;souza" gives ANA%, %SILVA% and %SOUZA%. An empty text still makes one part and
    // the pattern %, which matches any value that is not null.
    for (int i = 0; i < partes.size(); ++i) {
        const QString p = (i + 1 < partes.size() ? partes[i].trimmed() : partes[i]).toUpper();
        const QString nome = prefixo + QString::number(i);
        const QString padrao = i == 0 ? p + QLatin1Char('%') : QLatin1Char('%') + p + QLatin1Char('%');
        params.insert(nome, padrao);
        // The pattern's own width: a name typed as long as the column (or longer) is searched too,
        // instead of overflowing a parameter held to the column's size.
        condicoes << QStringLiteral("UPPER(%1) LIKE CAST(:%2 AS VARCHAR(%3))")
                         .arg(campo, nome)
                         .arg(padrao.size());
    }
    return condicoes.join(QStringLiteral(" AND "));
}

QDate LerDataDigitada(const QString &texto) {
    for (const char *f : {"dd/MM/yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
        // "05.03.2024" fails the first format on its separators and is taken by the second.
        const QDate d = QDate::fromString(texto.trimmed(), QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}

bool RecusarGravacao(const QString &mensagem, QString &destino, const QString &foco) {
    ExibeMensagem(mensagem, TMsgDlgType::mtWarning, mbOK);
    destino = foco;
    // The fixed false lets a caller return this call directly as its own refusal.
    return false;
}

void MostrarErroGravacao(const std::exception &e) {
    // the application's text of the error: a database refusal (a row held by another desk, a repeated
    // key) in Portuguese, not the engine's text
    ExibeMensagem(QStringLiteral("O Seguinte erro ocorreu: ") + TfrmAppException::TextoErro(e),
                  TMsgDlgType::mtInformation, mbOK);
}
