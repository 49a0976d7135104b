// The staff windows on the main window, as the program starts them.
