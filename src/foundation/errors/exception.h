#pragma once
// The program's exceptions: one hierarchy rooted in Exception, whose message is a QString.
// Exceptions are thrown by value and caught by reference. A routine that builds an exception
// returns it (std::unique_ptr<Exception>) and its caller raises it with Raise(), which throws a
// copy of the most-derived class.
//
//     class EExceptionArticleInexistant : public Exception {
//         ZV_EXCEPTION(EExceptionArticleInexistant, Exception)
//     public:
//         using Exception::Exception;
//     };

#include "foundation/core/classe.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <exception>
#include <memory>

namespace zv {

class Exception : public TObject, public std::exception {
public:
    explicit Exception(const QString& AMessage = QString()) : FMessage(AMessage) {}

    static const TClasse& Classe() noexcept {
        static const TClasse c{"Exception", &TObject::Classe(), nullptr};
        return c;
    }
    const TClasse& ClassType() const noexcept override { return Classe(); }

    const QString& Message() const noexcept { return FMessage; }
    void SetMessage(const QString& AMessage) { FMessage = AMessage; }

    const char* what() const noexcept override;

    [[noreturn]] virtual void Raise() const { throw *this; }
    virtual std::unique_ptr<Exception> Clone() const { return std::make_unique<Exception>(*this); }

protected:
    QString FMessage;

private:
    mutable QByteArray FWhat;
};

// Failures of the platform's kinds that the program reports with its own texts.
#define ZV_EXCEPTION(T, P)                                                                    \
    ZV_CLASSE(T, P)                                                                           \
public:                                                                                       \
    [[noreturn]] void Raise() const override { throw *this; }                                 \
    std::unique_ptr<::zv::Exception> Clone() const override { return std::make_unique<T>(*this); } \
                                                                                              \
private:

class EConvertError : public Exception {
    ZV_EXCEPTION(EConvertError, Exception)
public:
    using Exception::Exception;
};

// A class meant to be derived was asked to do what only its derived classes do.
class EAbstractError : public Exception {
    ZV_EXCEPTION(EAbstractError, Exception)
public:
    using Exception::Exception;
};

// A container refused an operation ("Doublons non autorisés", an unbalanced stack...).
class EListError : public Exception {
    ZV_EXCEPTION(EListError, Exception)
public:
    using Exception::Exception;
};

class EStreamError : public Exception {
    ZV_EXCEPTION(EStreamError, Exception)
public:
    using Exception::Exception;
};

class EReadError : public EStreamError {
    ZV_EXCEPTION(EReadError, EStreamError)
public:
    using EStreamError::EStreamError;
};

class EWriteError : public EStreamError {
    ZV_EXCEPTION(EWriteError, EStreamError)
public:
    using EStreamError::EStreamError;
};

class ERangeError : public Exception {
    ZV_EXCEPTION(ERangeError, Exception)
public:
    using Exception::Exception;
};

// The platform's silent abort: stops an operation; the application shows no message for it.
class EAbort : public Exception {
    ZV_EXCEPTION(EAbort, Exception)
public:
    using Exception::Exception;
};

// An interface asked of an object that does not offer it.
class EIntfCastError : public Exception {
    ZV_EXCEPTION(EIntfCastError, Exception)
public:
    using Exception::Exception;
};

// The platform's own text of a failed interface cast.
QString TexteInterfaceNonSupportee();

// A checked class cast of an object of another class.
class EInvalidCast : public Exception {
    ZV_EXCEPTION(EInvalidCast, Exception)
public:
    using Exception::Exception;
};

// The platform's own text of a failed class cast.
QString TexteTranstypageIncorrect();

} // namespace zv
