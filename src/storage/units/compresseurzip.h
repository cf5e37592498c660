#pragma once
// The zip writer that archives of a base are built with; the archives give its implementation.

#include <QtCore/QString>

namespace zv {

class TStream;

class TCompresseurZip {
public:
    // Keeps the name; Initialiser hands it to SetNomFichierZip when it is not empty.
    TCompresseurZip(const QString& ANomFichierZip, bool AForcerExtensionZip);
    virtual ~TCompresseurZip() = default;
    TCompresseurZip(const TCompresseurZip&) = delete;
    TCompresseurZip& operator=(const TCompresseurZip&) = delete;

    virtual void SetNomFichierZip(const QString& ANomFichierZip, bool AForcerExtensionZip) = 0;
    virtual bool AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory, const QString& ANomFichierDisque) = 0;
    // Not supported here.
    virtual bool AjouterFichierDepuisStream(const QString&, TStream*, bool) { return false; }

protected:
    // A constructor cannot reach the derived SetNomFichierZip: a derived class calls this at the end
    // of its own constructor.
    void Initialiser();

private:
    QString FNomInitial;
    bool FForcerExtensionZip;
};

} // namespace zv
