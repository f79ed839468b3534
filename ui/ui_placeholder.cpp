// ui layer sources arrive here.
