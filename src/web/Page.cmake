# The web page (filled in below).
