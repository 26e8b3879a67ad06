// One run of a program: its forms, its folder and its services (messages, printer).
//
// Forms are registered by name with a factory and created at their first showing; they
// live until the program ends. A change of screen hides the current form and shows the
// next. exit() hides and closes every form in the order they were registered and ends the
// event loop; closing any form through its window frame calls it too.
//
// The program folder is where slot files and printer PDFs live: the running program's
// folder by default, any folder for tests.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/form.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/speech.h"

namespace platform {

class Program : public QObject {
  Q_OBJECT
 public:
  // `name` as the deliverable ("DYNPROG"); `folder` empty: the running program's folder.
  explicit Program(QString name, QString folder = {});
  ~Program() override;

  const QString& name() const { return name_; }
  const QString& folder() const { return folder_; }

  using FormFactory = std::function<std::unique_ptr<Form>(Program&)>;
  void addForm(const QString& formName, FormFactory factory);
  bool hasForm(const QString& formName) const;
  // Every form's name, in the order they were registered.
  QStringList formNames() const;

  // The form, created (not shown, not loaded) on first asking; nullptr for an unknown name.
  Form* form(const QString& formName);
  // The form when it has been created already; nullptr otherwise.
  Form* existingForm(const QString& formName) const;

  // Shows a form (the first showing runs its Load).
  Form* show(const QString& formName);
  // Hides `from` and shows `to`: every screen change of the suite.
  Form* change(Form* from, const QString& to);

  // Ends the program: hides and closes every form, then ends the event loop (or calls the
  // exit handler a test installed). Runs once.
  void exit();
  bool isEnding() const { return ending_; }
  void setExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }

  // The program's title as a student reads it: the caption of the first registered form (the
  // main screen) once it is made and not blank; the program's subject before that.
  QString title() const;
  // The caption of a screen that has none of its own: the program's subject in Chinese as the
  // suite's manifest lists it ("运输规划"), never its file name; the name only for a program
  // the manifest does not list.
  QString subject() const;

  MessageService& messages() { return *messages_; }
  void setMessageService(std::unique_ptr<MessageService> service) {
    messages_ = std::move(service);
  }
  PrinterService& printer() { return *printer_; }
  void setPrinterService(std::unique_ptr<PrinterService> service) { printer_ = std::move(service); }
  SpeechService& speech() { return *speech_; }
  void setSpeechService(std::unique_ptr<SpeechService> service) { speech_ = std::move(service); }

 signals:
  void ending();

 protected:
  // Deletes every form (a derived program whose forms refer to its members calls it first).
  void destroyForms();

 private:
  struct Entry {
    QString name;
    FormFactory factory;
    std::unique_ptr<Form> form;
  };
  Entry* find(const QString& formName);
  const Entry* find(const QString& formName) const;

  QString name_;
  QString folder_;
  std::vector<Entry> forms_;
  bool ending_ = false;
  std::function<void()> exitHandler_;
  std::unique_ptr<MessageService> messages_;
  std::unique_ptr<PrinterService> printer_;
  std::unique_ptr<SpeechService> speech_ = std::make_unique<QtSpeechService>();
};

}  // namespace platform
