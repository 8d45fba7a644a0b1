#pragma once
// Another workstation inside a test: its own connection to the test database, on its own thread. It runs
// some statements in one write transaction, holds the transaction open for a while, then commits, so that
// the test can try what the program does meanwhile on its own connection.

#include <QSemaphore>
#include <QStringList>
#include <QThread>

class HoldingWriter : public QThread {
public:
    // The transaction begins as a writer (SQLite: BEGIN IMMEDIATE) unless the first statement is a BEGIN.
    HoldingWriter(QStringList statements, int holdMs);
    // Released once the statements ran and the transaction is held.
    QSemaphore holding;
    // Whether every statement and the commit succeeded.
    bool ok = true;

protected:
    void run() override;

private:
    QString model_;
    QStringList statements_;
    int holdMs_;
};

#include <QVariant>
// Runs a statement that cannot be prepared (SET, SHOW, DROP TABLE) on the program's connection; returns the
// first value of its first row, if any. Fails the running test when the statement fails.
QVariant runUnprepared(const QString& sql);
