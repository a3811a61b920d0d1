/*
 * Keeps named values in one hash of text: the number and Boolean forms of Add end in the text
 * form, and the readers convert back on each call. Access by name goes through Chave, so names
 * that differ only in case share one value.
 */
#include "foundation/core/Parametros.h"

#include <QHash>

namespace {

class TParametrosImpl final : public IParametros {
public:
    IParametros &Add(const QString &nome, const QString &valor) override {
        m_valores.insert(Chave(nome), valor);
        return *this;
    }
    IParametros &Add(const QString &nome, int valor) override { return Add(nome, QString::number(valor)); }
    IParametros &Add(const QString &nome, bool valor) override {
        return Add(nome, valor ? QStringLiteral("S") : QStringLiteral("N"));
    }
    QString AsString(const QString &nome) const override { return m_valores.value(Chave(nome)); }
    int AsInteger(const QString &nome) const override {
        const auto it = m_valores.constFind(Chave(nome));
        if (it == m_valores.constEnd())
            return -1;
        // Text such as "12a" fails the conversion and gives -1, the same answer as a missing name;
        // only Existe tells the two apart.
        bool ok = false;
        const int v = it->trimmed().toInt(&ok);
        return ok ? v : -1;
    }
    bool AsBoolean(const QString &nome) const override {
        return AsString(nome).trimmed().toUpper() == QLatin1String("S");
    }
    bool Existe(const QString &nome) const override { return m_valores.contains(Chave(nome)); }
    void Clear() override { m_valores.clear(); }
    int Count() const override { return int(m_valores.size()); }

private:
    static QString Chave(const QString &nome) { return nome.toLower(); }
    QHash<QString, QString> m_valores;
};

} // namespace

std::shared_ptr<IParametros> TParametros::New() {
    return std::make_shared<TParametrosImpl>();
}
