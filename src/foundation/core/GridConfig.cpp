/*
 * Keeps a grid's column settings in memory and converts them to and from JSON. A configuration
 * object hands out one fluent builder per column, and each builder writes straight into the column
 * it was made for, so there is no final commit step. Reading JSON validates the document and then
 * drives those same builders, which means code and files fill the columns by one path. Settings
 * are optionals throughout: an unset one differs from one set to zero or false, and that
 * difference survives writing and reading back.
 */
#include "foundation/core/GridConfig.h"

#include "platform/Errors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Only names the class ahead of its definition; the column builder below works through the
// interface reference and needs nothing more.
class TGridConfigImpl;

// Edits one column in place through a reference, so a change is visible in the configuration as
// soon as the call returns. It owns neither the column nor the parent builder, and must not be
// used after the configuration is cleared or destroyed.
class TColumnBuilder final : public IGridConfigColumnBuilder {
public:
    TColumnBuilder(IGridConfigBuilder &dono, TGridConfigColuna &col) : m_dono(dono), m_col(col) {}
    IGridConfigColumnBuilder &Titulo(const QString &t) override {
        m_col.Titulo = t;
        return *this;
    }
    IGridConfigColumnBuilder &Largura(int l) override {
        // Negative widths are raised to 0, which means automatic: -5 is stored as 0, and 60 stays
        // 60.
        m_col.Largura = qMax(0, l);
        return *this;
    }
    IGridConfigColumnBuilder &LarguraAutomatica() override {
        // Stores an explicit 0 rather than emptying the optional, so the column counts as having a
        // width setting.
        m_col.Largura = 0;
        return *this;
    }
    IGridConfigColumnBuilder &Alinhamento(TAlinhamentoColuna a) override {
        m_col.Alinhamento = a;
        return *this;
    }
    IGridConfigColumnBuilder &Visivel(bool v) override {
        m_col.Visivel = v;
        return *this;
    }
    IGridConfigColumnBuilder &Oculta() override { return Visivel(false); }
    // Hands back the parent builder so that a call chain can go on to the next column.
    IGridConfigBuilder &FimColuna() override { return m_dono; }

private:
    IGridConfigBuilder &m_dono;
    TGridConfigColuna &m_col;
};

// Implements both the reading and the building interface on one object. The two vectors run in
// parallel: the builder at index i edits the column at index i, so they must grow and be cleared
// together.
class TGridConfigImpl final : public IGridConfig, public IGridConfigBuilder {
public:
    IGridConfigBuilder &Configurar(TTipoGrid tipo) override {
        m_tipo = tipo;
        return *this;
    }
    TTipoGrid Tipo() const override { return m_tipo; }
    // Returns copies, so changing the list does not touch the configuration.
    QList<TGridConfigColuna> Colunas() const override {
        QList<TGridConfigColuna> out;
        for (const auto &c : m_colunas)
            out << *c;
        return out;
    }
    // The const overload only looks up and returns a copy; the non-const one further down creates
    // the column when it is missing. Which one runs depends on the interface or constness the
    // caller holds.
    std::optional<TGridConfigColuna> Coluna(const QString &nome) const override {
        const int i = Indice(nome);
        if (i < 0)
            return std::nullopt;
        return *m_colunas[size_t(i)];
    }
    void Clear() override {
        // Builders go first because they hold references to the columns. Builder references that
        // callers kept become invalid here, and the grid type is left as it was.
        m_builders.clear();
        m_colunas.clear();
    }

    IGridConfigColumnBuilder &Coluna(const QString &nome) override {
        int i = Indice(nome);
        if (i < 0) {
            auto col = std::make_unique<TGridConfigColuna>();
            col->Nome = nome.trimmed();
            // The builder binds to the heap object itself, so moving its owning pointer into the
            // vector on the next line leaves the reference valid.
            m_builders.push_back(std::make_unique<TColumnBuilder>(*this, *col));
            m_colunas.push_back(std::move(col));
            i = int(m_colunas.size()) - 1;
        }
        return *m_builders[size_t(i)];
    }

private:
    // Linear search that ignores case and surrounding spaces: " codigo " finds "CODIGO". Stored
    // names were already trimmed on creation, so only the argument needs it. Returns -1 when
    // nothing matches.
    int Indice(const QString &nome) const {
        const QString n = nome.trimmed();
        for (size_t i = 0; i < m_colunas.size(); ++i)
            if (m_colunas[i]->Nome.compare(n, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    TTipoGrid m_tipo = TTipoGrid::tgVclDBGrid;
    // Stable addresses: builders refer to their columns.
    std::vector<std::unique_ptr<TGridConfigColuna>> m_colunas;
    std::vector<std::unique_ptr<TColumnBuilder>> m_builders;
};

// Marked as never returning, so callers can use it as the last statement of a value-returning
// function or as a guard without an else.
[[noreturn]] void Invalido(const QString &detalhe) {
    throw EZuvError(QStringLiteral("Layout de grade inválido: ") + detalhe);
}

// Accepts Portuguese and English words in any case. A JSON value that is not a string arrives as
// empty text and ends in the error.
TAlinhamentoColuna AlinhamentoDeTexto(const QString &t, const QString &coluna) {
    const QString s = t.trimmed().toLower();
    if (s == QLatin1String("esquerda") || s == QLatin1String("left"))
        return TAlinhamentoColuna::taEsquerda;
    if (s == QLatin1String("direita") || s == QLatin1String("right"))
        return TAlinhamentoColuna::taDireita;
    if (s == QLatin1String("centro") || s == QLatin1String("center") || s == QLatin1String("centre"))
        return TAlinhamentoColuna::taCentro;
    // The two-argument form of arg fills both places at once, so a "%2" inside the user's text is
    // not replaced by the column name.
    Invalido(
        QStringLiteral("alinhamento \"%1\" da coluna %2 (use esquerda, direita ou centro).").arg(t, coluna));
}

// Writes the Portuguese word only, so a layout read with "right" is saved with "direita".
QString TextoDeAlinhamento(TAlinhamentoColuna a) {
    switch (a) {
    case TAlinhamentoColuna::taDireita:
        return QStringLiteral("direita");
    case TAlinhamentoColuna::taCentro:
        return QStringLiteral("centro");
    case TAlinhamentoColuna::taEsquerda:
        break;
    }
    return QStringLiteral("esquerda");
}

} // namespace

std::shared_ptr<IGridConfig> TGridConfigFactory::Configuracao() {
    return std::make_shared<TGridConfigImpl>();
}

std::shared_ptr<IGridConfig> TGridConfigFactory::DeJson(const QByteArray &json) {
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (erro.error != QJsonParseError::NoError)
        Invalido(erro.errorString() + QStringLiteral(" (posição %1).").arg(erro.offset));
    if (!doc.isObject())
        Invalido(QStringLiteral("o documento deve ser um objeto."));
    const QJsonObject raiz = doc.object();
    // The key may be absent, but when present it must be exactly this text, case included. A
    // non-string value reads as empty and is refused too.
    if (raiz.contains(QLatin1String("grid")) &&
        raiz.value(QLatin1String("grid")).toString() != QLatin1String("VclDBGrid"))
        Invalido(QStringLiteral("tipo de grade \"%1\" desconhecido.")
                     .arg(raiz.value(QLatin1String("grid")).toString()));
    // A missing key gives an undefined value, which fails the array test just as a wrong type
    // does.
    const QJsonValue colunas = raiz.value(QLatin1String("colunas"));
    if (!colunas.isArray())
        Invalido(QStringLiteral("falta a lista \"colunas\"."));

    auto config = Configuracao();
    // The builder is a reference into the object owned by config, and through this interface
    // Coluna means the creating overload.
    IGridConfigBuilder &b = config->Configurar(TTipoGrid::tgVclDBGrid);
    int n = 0;
    for (const QJsonValue &v : colunas.toArray()) {
        // Counted before the checks so that messages number columns from 1.
        ++n;
        if (!v.isObject())
            Invalido(QStringLiteral("a coluna %1 deve ser um objeto.").arg(n));
        const QJsonObject o = v.toObject();
        const QString nome = o.value(QLatin1String("nome")).toString().trimmed();
        if (nome.isEmpty())
            Invalido(QStringLiteral("a coluna %1 não tem \"nome\".").arg(n));
        // A name repeated in the list edits the earlier column: keys in the later object override,
        // and those it omits keep their earlier values.
        IGridConfigColumnBuilder &c = b.Coluna(nome);
        if (o.contains(QLatin1String("titulo"))) {
            if (!o.value(QLatin1String("titulo")).isString())
                Invalido(QStringLiteral("o título da coluna %1 deve ser um texto.").arg(nome));
            c.Titulo(o.value(QLatin1String("titulo")).toString());
        }
        if (o.contains(QLatin1String("largura"))) {
            const QJsonValue l = o.value(QLatin1String("largura"));
            // toInt gives 0 for a fraction or a number beyond the int range, so the comparison
            // rejects both: 60.5 against 0 fails, while 60 against 60 passes.
            if (!l.isDouble() || l.toDouble() < 0 || l.toDouble() != double(l.toInt()))
                Invalido(
                    QStringLiteral("a largura da coluna %1 deve ser um inteiro não negativo.").arg(nome));
            c.Largura(l.toInt());
        }
        if (o.contains(QLatin1String("alinhamento")))
            c.Alinhamento(AlinhamentoDeTexto(o.value(QLatin1String("alinhamento")).toString(), nome));
        if (o.contains(QLatin1String("visivel"))) {
            if (!o.value(QLatin1String("visivel")).isBool())
                Invalido(QStringLiteral("\"visivel\" da coluna %1 deve ser true ou false.").arg(nome));
            c.Visivel(o.value(QLatin1String("visivel")).toBool());
        }
    }
    return config;
}

// A file that cannot be opened raises its own message, without the layout prefix that content
// errors carry.
std::shared_ptr<IGridConfig> TGridConfigFactory::CarregarArquivo(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EZuvError(QStringLiteral("Não foi possível abrir o layout de grade \"%1\".").arg(caminho));
    return DeJson(f.readAll());
}

QByteArray TGridConfigFactory::ParaJson(const IGridConfig &config) {
    QJsonArray colunas;
    // Each test below asks whether the optional is set, not what it holds, so a width of 0 and a
    // visibility of false are written. Unset settings are left out and read back as unset.
    for (const auto &c : config.Colunas()) {
        QJsonObject o;
        o.insert(QStringLiteral("nome"), c.Nome);
        if (c.Titulo)
            o.insert(QStringLiteral("titulo"), *c.Titulo);
        if (c.Largura)
            o.insert(QStringLiteral("largura"), *c.Largura);
        if (c.Alinhamento)
            o.insert(QStringLiteral("alinhamento"), TextoDeAlinhamento(*c.Alinhamento));
        if (c.Visivel)
            o.insert(QStringLiteral("visivel"), *c.Visivel);
        colunas.append(o);
    }
    QJsonObject raiz;
    raiz.insert(QStringLiteral("grid"), QStringLiteral("VclDBGrid"));
    raiz.insert(QStringLiteral("colunas"), colunas);
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}
