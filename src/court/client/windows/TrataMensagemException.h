#pragma once
// The text shown to the user for an exception of a court request.
#include <QString>
#include <exception>
#include <memory>

class ITrataMensagemException {
public:
    virtual ~ITrataMensagemException() = default;
    virtual QString FormatarMensagem(std::exception_ptr e) const = 0;
};

// An HTTP reply outside 2xx: "Código: " status, the reply body and the message, one per line;
// any other exception: its message.
class TTrataMensagemExceptionHTTP : public ITrataMensagemException {
public:
    QString FormatarMensagem(std::exception_ptr e) const override;
};

class TTrataMensagemExceptionFactory {
public:
    static std::shared_ptr<ITrataMensagemException> ErrosHTTP() {
        return std::make_shared<TTrataMensagemExceptionHTTP>();
    }
};
